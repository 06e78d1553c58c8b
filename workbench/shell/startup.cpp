/*
 * Takes the workbench from a bare state to a visible main window in one fixed sequence, running
 * the caller's optional steps at set points in between. Each early return leaves the window
 * unshown and gives the reason as its result. The steps work on the one shared state, so a step
 * that reads the install folders can count on them only after they are filled from the program
 * path.
 */
#include "workbench/shell/startup.h"

#include "engine/core/engine_hooks.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/single_instance.h"
#include "workbench/char_rom/char_rom_tools.h"
#include "workbench/main_window/main_window.h"
#include "workbench/main_window/workbench_state.h"

namespace ondrakite {

QRect main_window_geometry(const QSize& screen) {
    const int width = 800;
    // A 1024 x 768 screen gives 800 x 600 at (112, 84). A height of exactly 600 takes the second
    // branch and gives 540.
    const int height = screen.height() > 600 ? 600 : screen.height() * 9 / 10;
    return QRect((screen.width() - width) / 2, (screen.height() - height) / 2, width, height);
}

namespace {

template <typename Step, typename... Args>
void run_step(const Step& step, Args&... args) {
    // Calling an empty std::function would throw std::bad_function_call, so an unset step is
    // passed over here.
    if (step) step(args...);
}

}  // namespace

StartupResult run_startup(WorkbenchState& state, MainWindow& window, SingleInstance& instance,
                          const QString& program_path, const QSize& screen, const StartupSteps& steps) {
    run_step(steps.build_menus_and_toolbar, window);
    state.program_version = program_version_text;

    // A second copy must leave before set_main_window below, so that its own window is not
    // registered.
    if (instance.another_instance_running()) {
        instance.activate_previous_instance();
        return StartupResult::another_instance;
    }
    instance.set_main_window(&window);

    window.setGeometry(main_window_geometry(screen));

    // Without its own path the program would run on an empty install root: stop instead.
    if (program_path.isEmpty()) {
        message_box("I am unable to find the folder this program was started from, so I cannot "
                    "find the files it needs.",
                    mb::critical, QString("Ondrakite Computer"));
        return StartupResult::no_program_path;
    }
    state.folders = install_folders_of(install_root_of(program_path));
    run_step(steps.read_multimedia_setting, state);
    run_step(steps.refresh_recent_files_menu, state, window);

    init_memory_cells(state.machine.memory_cells);
    state.system_eprom_file.clear();
    state.machine.cpu.current_instruction_address = 0;
    window.enable_main_menus(0);
    state.machine.clock_setting = 0;
    run_step(steps.build_port_tables, state);

    if (!locate_default_char_rom(state)) return StartupResult::no_default_char_rom;

    // The project is reset to none open first, so the step below can replace it and an unset step
    // leaves a defined state.
    state.current_project = {no_project_open_text, 0, {}};
    run_step(steps.open_default_project, state, window);

    window.set_status_text(QString::fromUtf8(mode_status_panel.data(), mode_status_panel.size()),
                           QString::fromUtf8(mode_word(state.machine.machine_mode).data(),
                                             mode_word(state.machine.machine_mode).size()));
    window.show();
    return StartupResult::running;
}

}  // namespace ondrakite
