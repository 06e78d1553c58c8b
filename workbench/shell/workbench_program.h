#pragma once
// The workbench put together: the engine's seam over Qt, the window table, the project
// commands, the dispatcher, the menus and toolbar, and the start-up steps that need them.
#include "devices/windows/device_window_context.h"
#include "engine/panels/panel_context.h"
#include "engine/panels/qt_engine_hooks.h"
#include "workbench/main_window/window_registry.h"
#include "workbench/modules/module_tools_context.h"
#include "workbench/projects/project_commands.h"
#include "workbench/shell/command_dispatcher.h"
#include "workbench/shell/main_menus.h"
#include "workbench/shell/startup.h"

#include <QObject>
#include <memory>

namespace ondrakite {

class MainWindow;
class RecentFilesMenu;
struct WorkbenchState;

class WorkbenchProgram : public QObject {
    Q_OBJECT
public:
    WorkbenchProgram(WorkbenchState& state, MainWindow& window);
    ~WorkbenchProgram() override;

    // The shell's start-up steps with the menus and toolbar, the recent-files menu and the
    // opening of the default project joined in.
    StartupSteps startup_steps();

    void run_command(const QString& word) { dispatcher_.run_command(word); }
    // A recent-file item's click.
    void open_recent_file(const QString& file);

    CommandDispatcher& dispatcher() { return dispatcher_; }
    ProjectCommands& projects() { return projects_; }
    WindowRegistry& windows() { return windows_; }
    QtEngineHooks& hooks() { return hooks_; }
    RecentFilesMenu* recent_files_menu() const { return recent_files_menu_; }

protected:
    // The main window's close ends every nested loop of the machine.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class StatusBar;

    void build_menus_and_toolbar();
    void refresh_recent_files_menu();
    void open_default_project();
    ShellActions shell_actions();

    WorkbenchState& state_;
    MainWindow& window_;
    QtEngineHooks hooks_;
    std::unique_ptr<StatusBar> status_bar_;
    PanelContext panels_;
    DeviceWindowContext devices_;
    ModuleToolsContext tools_;
    WindowRegistry windows_;
    ProjectCommands projects_;
    CommandDispatcher dispatcher_;
    MainMenus menus_;
    RecentFilesMenu* recent_files_menu_ = nullptr;
};

}  // namespace ondrakite
