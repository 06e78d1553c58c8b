/*
 * Joins the engine, the window registry, the project commands and the dispatcher into one running
 * program. The constructor builds the parts and fills in the callbacks between them;
 * startup_steps() then supplies the steps that build the menus, hand the folders to the contexts
 * and open the default project. A menu word travels through run_command to the dispatcher, which
 * reaches back through the shell actions. Both a confirmed Exit and the close of the main window
 * end in hooks_.request_quit().
 */
#include "workbench/shell/workbench_program.h"

#include "devices/windows/terminal_window.h"
#include "workbench/help/help_viewer.h"
#include "workbench/help/rich_text_printing.h"
#include "workbench/main_window/main_window.h"
#include "workbench/main_window/shutdown.h"
#include "workbench/main_window/workbench_state.h"
#include "workbench/modules/purge_ram_window.h"
#include "workbench/projects/recent_files_menu.h"
#include "workbench/settings/settings_file.h"
#include "workbench/shell/about_box.h"
#include "workbench/shell/main_menus.h"
#include "workbench/shell/shell_steps.h"
#include "workbench/shell/window_table.h"

#include <QEvent>
#include <QMdiArea>
#include <functional>

namespace ondrakite {

// The engine's status bar texts go to the main window's keyed panels.
class WorkbenchProgram::StatusBar : public StatusBarSink {
public:
    explicit StatusBar(MainWindow& window) : window_(window) {}
    // The views need not end in a zero, so their lengths go into the conversion.
    void set_status_text(std::string_view panel_key, std::string_view text) override {
        window_.set_status_text(QString::fromUtf8(panel_key.data(), static_cast<qsizetype>(panel_key.size())),
                                QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }

private:
    MainWindow& window_;
};

// Members are built in the order the class declares them: hooks_ comes before the contexts that
// refer to it, and windows_ and projects_ before the dispatcher. The lambdas handed over here
// capture this while later members do not exist yet, so they must not be called during
// construction. The state and the window must outlive this object.
WorkbenchProgram::WorkbenchProgram(WorkbenchState& state, MainWindow& window)
    : state_(state),
      window_(window),
      hooks_(state.machine),
      status_bar_(std::make_unique<StatusBar>(window)),
      panels_(state.machine, hooks_, *window.mdi_area()),
      devices_{state.machine, hooks_.output_ports(), hooks_.port_monitor(), hooks_.input_ports(), hooks_},
      tools_{state, panels_, window, {}},
      windows_(*window.mdi_area()),
      projects_(state, window, windows_, [this] { refresh_recent_files_menu(); }),
      dispatcher_(state, window, windows_, projects_, shell_actions()) {
    hooks_.status_bar.set(status_bar_.get());
    panels_.print_rich_text = [](QTextEdit& box, int left, int top, int right, int bottom) {
        return print_rich_text(box, left, top, right, bottom);
    };
    // This callback and the next read the state at the time of the call, so a path changed later
    // is picked up.
    panels_.system_eprom_file = [this] { return state_.system_eprom_file.toStdString(); };
    devices_.char_rom_path = [this] { return state_.current_char_rom_path; };
    tools_.reload_display_picture = [this](const QString& path) {
        return reload_terminal_char_rom(*window_.mdi_area(), path);
    };
    add_workbench_windows(windows_, panels_, devices_, tools_);
    window_.installEventFilter(this);
}

WorkbenchProgram::~WorkbenchProgram() {
    // The windows unload while the seam they call still exists.
    window_.mdi_area()->closeAllSubWindows();
    // The hooks hold a plain pointer to status_bar_, which is destroyed before them. It is cleared
    // after the windows have closed, so texts they send while unloading still arrive.
    hooks_.status_bar.clear();
}

ShellActions WorkbenchProgram::shell_actions() {
    ShellActions actions;
    actions.exit_application = [this] {
        if (exit_application(state_, [this] { return projects_.prompted_save(); })) hooks_.request_quit();
    };
    actions.printer_setup = [] { printer_setup(); };
    actions.show_help_search = [this] { show_help_search(state_.folders.help_file); };
    actions.show_purge_ram = [this] { show_purge_ram(tools_); };
    actions.show_about_box = [this] { show_about_box(state_); };
    return actions;
}

bool WorkbenchProgram::eventFilter(QObject* watched, QEvent* event) {
    // The quit request goes out before the window handles its close. The base filter returns
    // false, so the event still reaches the window.
    if (watched == &window_ && event->type() == QEvent::Close) hooks_.request_quit();
    return QObject::eventFilter(watched, event);
}

StartupSteps WorkbenchProgram::startup_steps() {
    StartupSteps steps = workbench_startup_steps();
    steps.build_menus_and_toolbar = [this](MainWindow&) { build_menus_and_toolbar(); };
    // Copied before the field is replaced: the new step calls the old one, and reading the field
    // at that point would call itself without end.
    const auto read_multimedia = steps.read_multimedia_setting;
    steps.read_multimedia_setting = [this, read_multimedia](WorkbenchState& state) {
        // The folders are copied into the contexts when the step runs, not when it is made, and
        // before the wrapped step is called.
        panels_.config_folder = state.folders.config_folder;
        devices_.folders = {state.folders.config_folder, state.folders.sound_folder, state.folders.video_folder,
                            state.folders.data_folder};
        if (read_multimedia) read_multimedia(state);
    };
    steps.refresh_recent_files_menu = [this](WorkbenchState&, MainWindow&) { refresh_recent_files_menu(); };
    steps.open_default_project = [this](WorkbenchState&, MainWindow&) { open_default_project(); };
    return steps;
}

void WorkbenchProgram::build_menus_and_toolbar() {
    menus_ = build_main_menus(window_, [this](const QString& word) { run_command(word); });
}

void WorkbenchProgram::refresh_recent_files_menu() {
    // Without a file menu there is nothing to fill, so a refresh requested before the menus are
    // built is dropped.
    if (menus_.file == nullptr) return;
    // The items read the install root's settings file, known once start-up has derived the
    // folders: they are made at the first refresh.
    if (recent_files_menu_ == nullptr)
        recent_files_menu_ = new RecentFilesMenu(menus_.file, menus_.exit_separator,
                                                 settings_file_path(state_.folders.config_folder),
                                                 [this](const QString& file) { open_recent_file(file); }, this);
    recent_files_menu_->refresh();
}

namespace {

// A failure abandons the rest of the opening silently; the windows restored so far stay and
// the program goes on.
void trapped(const std::function<void()>& opening) {
    // The catch takes any exception type, so none gets out into Qt's event loop, which does not
    // support exceptions passing through it.
    try {
        opening();
    } catch (...) {
    }
}

}  // namespace

void WorkbenchProgram::open_recent_file(const QString& file) {
    // The recent-file items trap their failures like the menu commands.
    trapped([&] { projects_.open_recent_file(file); });
}

// A window of the default project that fails to load must not end the program at start-up.
void WorkbenchProgram::open_default_project() {
    trapped([this] { projects_.open_project(-1); });
}

}  // namespace ondrakite
