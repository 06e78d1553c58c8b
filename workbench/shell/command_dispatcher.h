#pragma once
// The one dispatcher of the main window's commands: every menu item and toolbar button
// passes its word to run_command, which performs it. Words are compared exactly.
#include <QString>
#include <functional>
#include <map>

namespace ondrakite {

class MainWindow;
class ProjectCommands;
class WindowRegistry;
struct WorkbenchState;

// Commands whose code lives elsewhere in the shell; an empty one does nothing.
struct ShellActions {
    std::function<void()> exit_application;
    std::function<void()> printer_setup;
    std::function<void()> show_help_search;
    std::function<void()> show_about_box;
    std::function<void()> show_purge_ram;
};

// The companion programs in the install root's bin folder.
inline constexpr const char* assembler_program = "quillet";
inline constexpr const char* calculator_program = "tallo";
inline constexpr const char* char_editor_program = "Glyfora";
inline constexpr const char* multimedia_viewer_program = "cinebox";

class CommandDispatcher {
public:
    CommandDispatcher(WorkbenchState& state, MainWindow& window, WindowRegistry& windows,
                      ProjectCommands& projects, ShellActions actions);

    // Performs the command. Whatever fails inside it abandons the rest of the command; the
    // program goes on.
    void run_command(const QString& word);

    // Which kind of module file the Load RAM window lists: "RAM" or "ROM".
    const QString& load_ram_mode() const;

private:
    void dispatch(const QString& word);
    void make_current(const QString& folder);
    void open_primary_device(bool refused, const QString& active_name, const QStringList& forms);
    void start_companion(const char* program, const QString& working_folder);
    void start_text_editor();
    void open_web_page();
    void run_multimedia_viewer();
    void request_interrupt();

    WorkbenchState& state_;
    MainWindow& window_;
    WindowRegistry& windows_;
    ProjectCommands& projects_;
    ShellActions actions_;
    std::map<QString, std::function<void()>> words_;
};

}  // namespace ondrakite
