#pragma once
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

namespace ondrakite {

class MainWindow;
class SingleInstance;
struct WorkbenchState;

// The main window's place: 800 pixels wide; 600 high on a screen taller than 600 pixels,
// else 90% of the screen height; centred, not clamped to the screen.
QRect main_window_geometry(const QSize& screen);

// The joints where later parts of the workbench join the start-up sequence; an empty one is
// skipped.
struct StartupSteps {
    std::function<void(MainWindow&)> build_menus_and_toolbar;  // before the sequence starts
    std::function<void(WorkbenchState&)> read_multimedia_setting;  // Getmultimedia
    std::function<void(WorkbenchState&, MainWindow&)> refresh_recent_files_menu;
    std::function<void(WorkbenchState&)> build_port_tables;  // output, input, primary devices
    std::function<void(WorkbenchState&, MainWindow&)> open_default_project;
};

enum class StartupResult {
    running,              // the main window is shown
    another_instance,     // the other copy was raised; this one ends
    no_program_path,      // the program's own path could not be read
    no_default_char_rom,  // config/default.cro is missing
};

// The main window's Load: the whole start-up sequence, ending with the window shown when
// the answer is running. program_path is the program's own file (empty when unknown).
StartupResult run_startup(WorkbenchState& state, MainWindow& window, SingleInstance& instance,
                          const QString& program_path, const QSize& screen, const StartupSteps& steps);

}  // namespace ondrakite
