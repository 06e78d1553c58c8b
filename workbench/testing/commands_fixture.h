/*
 * Gives each test a real registry, project commands and dispatcher, with plain forms in place of
 * the real windows. A command or project opens a form through the registry, and its name lands in
 * `opened`; shell actions leave a word in `shell_calls`, and refreshes of the recent-files menu
 * are counted. Tests compare these records with what they expect.
 */
#pragma once
// A workbench of its own for the command and project tests: an install root, a main window
// whose window table holds recording windows (plain forms that note their opening), scripted
// dialogs and a recording launcher. The current folder is put back afterwards.
#include "engine/core/machine.h"
#include "platform/launcher.h"
#include "platform/scripted_dialogs.h"
#include "workbench/main_window/main_window.h"
#include "workbench/main_window/window_registry.h"
#include "workbench/main_window/workbench_state.h"
#include "workbench/projects/project_commands.h"
#include "workbench/shell/command_dispatcher.h"
#include "workbench/testing/workbench_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

namespace ondrakite {

class CommandsTest : public ::testing::Test {
protected:
    CommandsTest() {
        state.folders = install_folders_of(install.root);
        state.program_version = program_version_text;
        state.default_char_rom_path = install.root + "/config/default.cro";
        state.current_project = {no_project_open_text, 0, {}};
        window.resize(800, 600);
        for (const char* name : {"CPU_Panel", "Light_panel", "Hex_Key_Pad", "In_Port_Map", "Out_Port_Map",
                                 "mDisplay", "port_monitor", "message", "rdisplay", "System_clock", "RomSwap",
                                 "Save_Ram", "LoadRAM", "romdrive", "credits", "Terminal", "switch_8A",
                                 "led1_display", "Keyboard", "find_add", "calc"})
            add_recording_window(name);
    }
    ~CommandsTest() override {
        window.mdi_area()->closeAllSubWindows();
        // Children marked WA_DeleteOnClose are deleted through a posted event, and no event loop
        // runs here to deliver it. Sending those events now, with a null receiver meaning all
        // objects, destroys the forms while the window and the other members still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QDir::setCurrent(saved_folder);
    }

    void add_recording_window(const QString& name) {
        // The name is captured by value because the opener outlives the caller's string. `opened`
        // grows at each run, so a second opening of the same window shows as a second entry. The
        // area owns the form through its subwindow, so nothing here deletes it.
        windows.add(name, [this, name] {
            opened << name;
            auto* form = new QWidget;
            form->setObjectName(name);
            QMdiSubWindow* child = window.mdi_area()->addSubWindow(form);
            child->setAttribute(Qt::WA_DeleteOnClose);
            child->resize(200, 100);
            child->show();
            return form;
        });
    }

    // Open children of the main window, in load order.
    QStringList open_forms() const { return open_form_names(*window.mdi_area()); }

    QStringList message_texts() const { return message_box_texts(dialogs); }

    QString project(const QString& name) const { return install.root + "/project/" + name; }

    // Declared first, so the folder is read before the other members are built and can change it.
    QString saved_folder = QDir::currentPath();
    InstallRootFixture install;
    ScriptedDialogs dialogs;
    RecordingLauncher launcher;
    WorkbenchState state;
    MainWindow window;
    // Needs the window's area, so it must stay declared after `window`; the members below it use
    // both.
    WindowRegistry windows{*window.mdi_area()};
    QStringList opened;
    int recent_menu_refreshes = 0;
    ProjectCommands projects{state, window, windows, [this] { ++recent_menu_refreshes; }};
    QStringList shell_calls;
    // The shell actions are given by position, so the words must follow the field order of
    // ShellActions.
    CommandDispatcher dispatcher{state, window, windows, projects,
                                 ShellActions{[this] { shell_calls << "exit"; }, [this] { shell_calls << "printer"; },
                                              [this] { shell_calls << "help"; }, [this] { shell_calls << "about"; },
                                              [this] { shell_calls << "purge"; }}};
};

}  // namespace ondrakite
