/*
 * Turns a command word into an action through a table filled once in the constructor. run_command
 * catches what fails, dispatch looks the word up, and the function found there opens windows,
 * calls the project commands, starts a program or runs one of the shell's own actions. Many
 * entries first make a project or data folder the current one, and the functions read the shared
 * workbench state when they run, not when the table is built. The state, main window, window
 * registry and project commands are held by reference and must outlive the dispatcher.
 */
#include "workbench/shell/command_dispatcher.h"

#include "common/file_paths.h"
#include "platform/launcher.h"
#include "platform/message_box.h"
#include "workbench/help/text_editor.h"
#include "workbench/main_window/main_window.h"
#include "workbench/main_window/window_registry.h"
#include "workbench/main_window/workbench_state.h"
#include "workbench/projects/project_commands.h"
#include "workbench/settings/settings_file.h"

#include <QDebug>
#include <QDir>
#include <exception>

namespace ondrakite {

namespace {

// Calling an empty std::function throws std::bad_function_call, which run_command would log as an
// abandoned command. The test makes an unset action a silent no-op instead.
void run(const std::function<void()>& action) {
    if (action) action();
}

}  // namespace

CommandDispatcher::CommandDispatcher(WorkbenchState& state, MainWindow& window, WindowRegistry& windows,
                                     ProjectCommands& projects, ShellActions actions)
    : state_(state), window_(window), windows_(windows), projects_(projects), actions_(std::move(actions)) {
    // The folder is read from the state when the command runs, so one that is set or changed after
    // construction still counts. It is made current before the command starts, so relative paths
    // used inside the command begin there.
    auto in_project_folder = [this](std::function<void()> command) {
        return [this, command] {
            make_current(state_.folders.project_folder);
            command();
        };
    };
    auto open = [this](const QString& form) { return [this, form] { windows_.open(form); }; };
    auto in_data_folder_open = [this](const QString& form) {
        return [this, form] {
            make_current(state_.folders.data_folder);
            windows_.open(form);
        };
    };
    // The mode goes into the state before the window opens, because "Load RAM" and "Load ROM" open
    // the same form and differ in nothing but this value.
    auto load_modules = [this](const QString& mode) {
        return [this, mode] {
            make_current(state_.folders.data_folder);
            state_.load_ram_mode = mode;
            windows_.open("LoadRAM");
        };
    };
    // The stored functions hold this object's address, so the dispatcher must stay where it was
    // built: a copy's table would still act on the first one. Several words may share an action,
    // as "Memory Map" and "Display Memory Map" do.
    words_ = {
        {"New Project", in_project_folder([this] { projects_.new_project(); })},
        {"Open Project", in_project_folder([this] { projects_.open_project(0); })},
        {"Close Project", in_project_folder([this] { projects_.close_project(); })},
        {"Save Project", in_project_folder([this] { projects_.save_project(); })},
        {"Save Project As", in_project_folder([this] { projects_.save_project_as(); })},
        {"Printer Setup", [this] { run(actions_.printer_setup); }},
        {"Exit", [this] { run(actions_.exit_application); }},
        {"Switch Panel",
         [this] {
             // Each of the two input devices is refused while the other is open, and the name
             // passed is the one that blocks. With the keypad open, "Switch Panel" opens neither
             // of its two forms.
             open_primary_device(state_.machine.keypad_open(), "Hex Key pad", {"CPU_Panel", "Light_panel"});
         }},
        {"Hex Keyboard",
         [this] { open_primary_device(state_.machine.switch_panel_open(), "Switch Panel", {"Hex_Key_Pad"}); }},
        {"Input Ports", open("In_Port_Map")},
        {"Output Ports", open("Out_Port_Map")},
        {"Memory Map", open("mDisplay")},
        {"Display Memory Map", open("mDisplay")},
        {"port_status", open("port_monitor")},
        {"Messaging System", open("message")},
        {"Display Message System", open("message")},
        {"Display CPU registers", open("rdisplay")},
        {"System Clock", open("System_clock")},
        {"Swap Eprom", in_data_folder_open("RomSwap")},
        {"Save RAM", in_data_folder_open("Save_Ram")},
        {"Load RAM", load_modules("RAM")},
        {"Load ROM", load_modules("ROM")},
        {"Purge RAM", [this] { run(actions_.show_purge_ram); }},
        {"EPROM Burner", in_data_folder_open("romdrive")},
        {"Assembler",
         [this] {
             make_current(state_.folders.data_folder);
             start_companion(assembler_program, state_.folders.data_folder);
         }},
        {"calculator", [this] { start_companion(calculator_program, QString()); }},
        {"CharEditor",
         [this] {
             make_current(state_.folders.data_folder);
             start_companion(char_editor_program, state_.folders.data_folder);
         }},
        {"editor", [this] { start_text_editor(); }},
        {"WEB Browser", [this] { open_web_page(); }},
        {"Help Button", [this] { run(actions_.show_help_search); }},
        {"Search on Help", [this] { run(actions_.show_help_search); }},
        {"About", [this] { run(actions_.show_about_box); }},
        {"Credits", open("credits")},
        {"Video Help", [this] { run_multimedia_viewer(); }},
        {"Interrupt", [this] { request_interrupt(); }},
        {"Disassembler", [] {}},
    };
}

// A reference into the state, not a copy: what the caller sees changes with the next "Load RAM" or
// "Load ROM".
const QString& CommandDispatcher::load_ram_mode() const { return state_.load_ram_mode; }

void CommandDispatcher::run_command(const QString& word) {
    // No command, from any sender, may end the program: a failure abandons the rest of it.
    try {
        // Steps done before a failure are not undone. If the window of "Load ROM" throws on
        // opening, the current folder and load_ram_mode keep their new values.
        dispatch(word);
    } catch (const std::exception& failure) {
        qWarning() << "The command" << word << "was abandoned:" << failure.what();
    } catch (...) {
        qWarning() << "The command" << word << "was abandoned";
    }
}

void CommandDispatcher::dispatch(const QString& word) {
    // The match is exact, letter case included: "calculator" is found, "Calculator" ends in the
    // message box.
    const auto command = words_.find(word);
    if (command == words_.end()) {
        message_box(" Unknown Command Selected", mb::ok_only);
        return;
    }
    command->second();
}

void CommandDispatcher::make_current(const QString& folder) {
    // The current folder belongs to the whole process and stays changed after the command. An
    // empty folder name leaves it as it was.
    if (!folder.isEmpty()) QDir::setCurrent(folder);
}

void CommandDispatcher::open_primary_device(bool refused, const QString& active_name, const QStringList& forms) {
    if (refused) {
        message_box("Sorry, the " + active_name +
                        " is active. You can only have one primary device on the screen at any one time.",
                    mb::information, QString("Configure Main Input Device"));
        return;
    }
    // The forms open in list order; if one throws, those before it stay open and the rest are not
    // tried.
    for (const QString& form : forms) windows_.open(form);
}

void CommandDispatcher::start_companion(const char* program, const QString& working_folder) {
    const QString path = state_.folders.bin_folder + "/" + program;
    // file_exists answers -1 for a file that is there, so any other value means it is missing.
    // This test comes before the start so that a missing program and one that fails to start get
    // different messages.
    if (file_exists(path.toStdString()) != -1) {
        message_box(" I can not find the executable :" + path, mb::ok_only);
        return;
    }
    if (!start_program(path, {}, working_folder))
        message_box(" I can not start the program :" + path, mb::critical);
}

void CommandDispatcher::start_text_editor() {
    const QString editor = find_text_editor();
    // An empty path means that no editor was found. The search is made anew for each command, so
    // an editor installed meanwhile can be found without a restart.
    if (editor.isEmpty()) {
        message_box("I can not find a plain text editor. Install one (gedit, kate or mousepad, for example) or name "
                    "yours in the VISUAL environment variable.",
                    mb::exclamation);
        return;
    }
    if (!start_program(editor)) message_box(" I can not start the program :" + editor, mb::critical);
}

void CommandDispatcher::open_web_page() {
    const QString page = state_.folders.config_folder + "/Webpage/Ondrakit.htm";
    if (!open_with_default_handler(page)) message_box(" I can not open the web page :" + page, mb::critical);
}

void CommandDispatcher::run_multimedia_viewer() {
    // is_open holds -1 for an open project. Without one the command ends silently, before the
    // theatre folder is looked at.
    if (state_.current_project.is_open != -1) return;
    // A folder taken from the settings file ends in "/Theatre/" and so never equals this marker.
    // The answer to the box is not used: OK and Cancel both end the command.
    if (state_.theatre_folder == not_used_text) {
        message_box("I am unable to find the Ondrakite multimedia viewer or one of its components", mb::ok_cancel,
                    QString("Zelko Multimedia Help"));
        return;
    }
    const QString path = state_.folders.bin_folder + "/" + multimedia_viewer_program;
    if (file_exists(path.toStdString()) != -1) {
        message_box(" I can not find the executable :" + path, mb::ok_only);
        return;
    }
    // The lab is the viewer's only argument; an empty lab gives none.
    const QString& lab = state_.current_project.multimedia_lab;
    if (!start_program(path, lab.isEmpty() ? QStringList() : QStringList{lab}))
        message_box(" I can not start the program :" + path, mb::critical);
}

void CommandDispatcher::request_interrupt() {
    // Here 1 means on, unlike the -1 of is_open. With the power off, neither the flag nor the
    // status text changes.
    if (state_.machine.power_on != 1) return;
    // This raises a flag on the simulated CPU and carries out no interrupt itself; the status text
    // therefore reports a request, not its handling.
    state_.machine.cpu.interrupt_request = 1;
    window_.set_status_text("message", "INTERRUPT REQUESTED");
}

}  // namespace ondrakite
