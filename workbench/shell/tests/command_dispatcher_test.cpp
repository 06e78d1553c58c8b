/*
 * Feeds the command dispatcher the words that menus and toolbar send and checks the effect of
 * each: a child window, a file dialog, a started program, a shell call or a message box. The
 * fixture records these effects in opened, shell_calls, launcher and dialogs instead of acting on
 * the desktop. The records grow through a test, so a test that runs several commands either clears
 * them between steps or checks the whole list at the end. The process's current folder is shared
 * as well, and several commands change it.
 */
#include "workbench/shell/command_dispatcher.h"

#include "platform/message_box.h"
#include "platform/program_title.h"
#include "workbench/testing/commands_fixture.h"

#include <QFile>
#include <stdexcept>
#include <tuple>

using namespace ondrakite;

namespace {

// Writes a small script that passes for an installed companion program. ASSERT_TRUE needs a
// function returning void, and its failure leaves only this helper, not the calling test.
void make_program(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    // The execute bit is added to the permissions the file already has, so it stays readable and
    // writable.
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

struct WindowWord {
    const char* word;
    // In order of opening. One word may open several windows, as Switch Panel does with CPU_Panel
    // and Light_panel.
    QStringList opens;
    const char* current_folder;  // "project", "data" or nullptr (unchanged)
};

class DispatcherTest : public CommandsTest {
protected:
    // Turns a table entry into a full path: "data" becomes install.root + "/data", and nullptr
    // becomes saved_folder, the folder each case starts from.
    QString folder(const char* name) const { return name ? install.root + "/" + name : saved_folder; }
};

}  // namespace

TEST_F(DispatcherTest, WindowWordsOpenTheirWindows) {
    // Several words may lead to one window: Memory Map and Display Memory Map both open mDisplay.
    // The words that work with memory files also move the process to the data folder.
    const std::vector<WindowWord> cases = {
        {"Switch Panel", {"CPU_Panel", "Light_panel"}, nullptr},
        {"Hex Keyboard", {"Hex_Key_Pad"}, nullptr},
        {"Input Ports", {"In_Port_Map"}, nullptr},
        {"Output Ports", {"Out_Port_Map"}, nullptr},
        {"Memory Map", {"mDisplay"}, nullptr},
        {"Display Memory Map", {"mDisplay"}, nullptr},
        {"port_status", {"port_monitor"}, nullptr},
        {"Messaging System", {"message"}, nullptr},
        {"Display Message System", {"message"}, nullptr},
        {"Display CPU registers", {"rdisplay"}, nullptr},
        {"System Clock", {"System_clock"}, nullptr},
        {"Swap Eprom", {"RomSwap"}, "data"},
        {"Save RAM", {"Save_Ram"}, "data"},
        {"Load RAM", {"LoadRAM"}, "data"},
        {"EPROM Burner", {"romdrive"}, "data"},
        {"Credits", {"credits"}, nullptr},
    };
    for (const WindowWord& c : cases) {
        // An open window is not opened a second time, so without this the second word for mDisplay
        // would leave the opened list empty.
        window.mdi_area()->closeAllSubWindows();
        opened.clear();
        // EPROM Burner leaves the process in the data folder. Without the reset Credits, the next
        // case, would fail its check for an unchanged folder.
        QDir::setCurrent(saved_folder);
        dispatcher.run_command(c.word);
        EXPECT_EQ(opened, c.opens) << c.word;
        EXPECT_EQ(QDir::currentPath(), folder(c.current_folder)) << c.word;
    }
    EXPECT_TRUE(dialogs.message_boxes.empty());
}

TEST_F(DispatcherTest, AnOpenWindowIsLeftAsItIs) {
    dispatcher.run_command("Display Memory Map");
    QMdiSubWindow* walker = windows.frame("mDisplay");
    // The position serves as a mark: if the second request made a new window or placed the old one
    // again, it would no longer be at (30, 40).
    walker->move(30, 40);
    dispatcher.run_command("Display CPU registers");
    dispatcher.run_command("Memory Map");
    // mDisplay was asked for twice under two different words but is listed once.
    EXPECT_EQ(opened, QStringList({"mDisplay", "rdisplay"}));
    EXPECT_EQ(windows.frame("mDisplay"), walker);
    EXPECT_EQ(walker->pos(), QPoint(30, 40));
}

// A window hidden under another (or minimised) comes to the front with the focus when it is
// asked for again, by its menu word or its toolbar word.
TEST_F(DispatcherTest, AnOpenWindowAskedForAgainComesToTheFront) {
    window.show();
    dispatcher.run_command("Display Memory Map");
    QMdiSubWindow* walker = windows.frame("mDisplay");
    dispatcher.run_command("Display CPU registers");
    // The register window must really have taken the focus first, or the checks on the walker
    // below would prove nothing.
    ASSERT_EQ(window.mdi_area()->activeSubWindow(), windows.frame("rdisplay"));
    dispatcher.run_command("Memory Map");
    EXPECT_EQ(window.mdi_area()->activeSubWindow(), walker);
    // In stacking order Qt lists the topmost window last.
    EXPECT_EQ(window.mdi_area()->subWindowList(QMdiArea::StackingOrder).last(), walker);
    // Being minimised is a separate case from being covered: the window has to be restored as well
    // as activated.
    walker->showMinimized();
    dispatcher.run_command("Display Memory Map");
    EXPECT_FALSE(walker->isMinimized());
    EXPECT_EQ(window.mdi_area()->activeSubWindow(), walker);
}

TEST_F(DispatcherTest, LoadRamAndLoadRomSetTheModuleKind) {
    // ROM goes first, so the RAM that follows shows the kind is set anew by each command and does
    // not stick at the first value.
    dispatcher.run_command("Load ROM");
    EXPECT_EQ(dispatcher.load_ram_mode(), "ROM");
    dispatcher.run_command("Load RAM");
    EXPECT_EQ(dispatcher.load_ram_mode(), "RAM");
}

TEST_F(DispatcherTest, ProjectWordsRunInTheProjectFolder) {
    dispatcher.run_command("Save Project");
    EXPECT_EQ(QDir::currentPath(), install.root + "/project");
    // Save Project answers with a message box and no file dialog. The three dialogs counted below
    // all come from the words in the loop.
    ASSERT_EQ(dialogs.message_boxes.size(), 1u);
    EXPECT_EQ(dialogs.message_boxes[0].title, "Save Project");
    for (const char* word : {"Open Project", "New Project", "Save Project As"}) {
        // The cancel is arranged before the command because the dialog is answered while
        // run_command is still running.
        dialogs.cancel_file();
        dispatcher.run_command(word);
    }
    // The loop below indexes file_dialogs by the rows of expected, so a wrong count has to end the
    // test here.
    ASSERT_EQ(dialogs.file_dialogs.size(), 3u);
    const std::vector<std::tuple<const char*, FileDialogKind, int>> expected = {
        {" Open Project", FileDialogKind::open, 4},
        {" Create a New Project", FileDialogKind::save, 4},  // it names a file to be made
        {" Save Project As", FileDialogKind::save, 2054},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The dialogs are compared in the order the words were run. The leading spaces in the
        // titles and the single space as initial name are part of the expected text.
        const auto& [title, kind, flags] = expected[i];
        const FileDialogRequest& shown = dialogs.file_dialogs[i];
        EXPECT_EQ(shown.title, title);
        EXPECT_EQ(shown.kind, kind) << title;
        EXPECT_EQ(shown.flags, flags) << title;
        EXPECT_EQ(shown.filter, "Project file(*.prj)|*.prj") << title;
        EXPECT_EQ(shown.initial_name, " ") << title;
    }
    dispatcher.run_command("Close Project");
    // The Save Project box from the start of the test is still in the list, so only the last entry
    // belongs to this command.
    EXPECT_EQ(dialogs.message_boxes.back().title, "Close Project");
}

TEST_F(DispatcherTest, ShellWordsReachTheShell) {
    for (const char* word : {"Exit", "Printer Setup", "Help Button", "Search on Help", "About", "Purge RAM",
                             "Disassembler"})
        dispatcher.run_command(word);
    // Seven words give six calls: Help Button and Search on Help both reach help, while
    // Disassembler is accepted but calls nothing and shows no message.
    EXPECT_EQ(shell_calls, QStringList({"exit", "printer", "help", "help", "about", "purge"}));
    EXPECT_TRUE(dialogs.message_boxes.empty());
}

TEST_F(DispatcherTest, UnknownWordsAndWordsInAnotherCaseAreRefused) {
    // Words are matched exactly. "Exit" is a command, but "exit", "EXIT" and "Exit " with a
    // trailing space are refused, and so is the empty word.
    for (const char* word : {"exit", "EXIT", "Exit ", "", "Notepad", "switch panel", "Display cpu registers"}) {
        // Cleared for each word so that a count of one proves this word raised exactly one box.
        dialogs.message_boxes.clear();
        dispatcher.run_command(word);
        ASSERT_EQ(dialogs.message_boxes.size(), 1u) << word;
        EXPECT_EQ(dialogs.message_boxes[0].text, " Unknown Command Selected");
        EXPECT_EQ(dialogs.message_boxes[0].style, 0);
        EXPECT_EQ(dialogs.message_boxes[0].title, program_title());
    }
    EXPECT_TRUE(shell_calls.isEmpty());
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(DispatcherTest, OnlyOnePrimaryDeviceAtATime) {
    // Each word is refused because of the other device, so the plugged flag is moved from one
    // entry to the other between the two commands. With the keypad plugged it is Switch Panel that
    // is turned down, and the message names the keypad.
    state.machine.primary_input_devices[keypad_entry].plugged = 1;
    dispatcher.run_command("Switch Panel");
    state.machine.primary_input_devices[keypad_entry].plugged = 0;
    state.machine.primary_input_devices[switch_panel_entry].plugged = 1;
    dispatcher.run_command("Hex Keyboard");
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(dialogs.message_boxes.size(), 2u);
    EXPECT_EQ(dialogs.message_boxes[0].text, "Sorry, the Hex Key pad is active. You can only have one primary "
                                             "device on the screen at any one time.");
    EXPECT_EQ(dialogs.message_boxes[1].text, "Sorry, the Switch Panel is active. You can only have one primary "
                                             "device on the screen at any one time.");
    for (const MessageBoxRequest& box : dialogs.message_boxes) {
        EXPECT_EQ(box.title, "Configure Main Input Device");
        EXPECT_EQ(box.style, 64);
    }
}

TEST_F(DispatcherTest, InterruptOnlyWithThePowerOn) {
    // With the power off the request is dropped silently: no flag, no status text and no message
    // box.
    dispatcher.run_command("Interrupt");
    EXPECT_EQ(state.machine.cpu.interrupt_request, 0);
    EXPECT_EQ(window.status_text("message"), "");
    state.machine.power_on = 1;
    dispatcher.run_command("Interrupt");
    EXPECT_EQ(state.machine.cpu.interrupt_request, 1);
    EXPECT_EQ(window.status_text("message"), "INTERRUPT REQUESTED");
    EXPECT_TRUE(dialogs.message_boxes.empty());
}

TEST_F(DispatcherTest, CompanionProgramsStartFromBin) {
    const QString bin = install.root + "/bin";
    // The command words differ from the program names: calculator starts tallo, Assembler starts
    // quillet and CharEditor starts Glyfora.
    for (const char* program : {"quillet", "tallo", "Glyfora"}) make_program(bin + "/" + program);
    dispatcher.run_command("calculator");
    // Checked before the next command, because Assembler and CharEditor move the process to the
    // data folder while calculator leaves it alone.
    EXPECT_EQ(QDir::currentPath(), saved_folder);
    dispatcher.run_command("Assembler");
    dispatcher.run_command("CharEditor");
    ASSERT_EQ(launcher.started.size(), 3u);
    EXPECT_EQ(launcher.started[0].program, bin + "/tallo");
    // An empty working folder means that none was asked for. The other two programs are given the
    // data folder explicitly.
    EXPECT_EQ(launcher.started[0].working_folder, "");
    EXPECT_EQ(launcher.started[1].program, bin + "/quillet");
    EXPECT_EQ(launcher.started[1].working_folder, install.root + "/data");
    EXPECT_EQ(launcher.started[2].program, bin + "/Glyfora");
    EXPECT_EQ(launcher.started[2].working_folder, install.root + "/data");
    for (const auto& started : launcher.started) EXPECT_TRUE(started.arguments.isEmpty());
    EXPECT_EQ(QDir::currentPath(), install.root + "/data");
    EXPECT_TRUE(dialogs.message_boxes.empty());
}

TEST_F(DispatcherTest, AMissingOrFailingCompanionIsReported) {
    // No program has been made yet, so the search for the file fails and the launcher is never
    // reached.
    dispatcher.run_command("calculator");
    ASSERT_EQ(dialogs.message_boxes.size(), 1u);
    EXPECT_EQ(dialogs.message_boxes[0].text, " I can not find the executable :" + install.root + "/bin/tallo");
    EXPECT_EQ(dialogs.message_boxes[0].style, 0);
    EXPECT_EQ(QDir::currentPath(), saved_folder);
    EXPECT_TRUE(launcher.started.empty());

    make_program(install.root + "/bin/quillet");
    // Now the file exists but the launcher refuses it, which gives the other message: "can not
    // start" instead of "can not find".
    launcher.succeed = false;
    dispatcher.run_command("Assembler");
    EXPECT_EQ(dialogs.message_boxes.back().text, " I can not start the program :" + install.root + "/bin/quillet");
}

TEST_F(DispatcherTest, TheWebPageOpensWithTheDesktopHandler) {
    dispatcher.run_command("WEB Browser");
    // A missing page is reported by the workbench itself and is not handed to the desktop handler.
    EXPECT_TRUE(launcher.opened.empty());
    ASSERT_EQ(dialogs.message_boxes.size(), 1u);
    const QString page = install.root + "/config/Webpage/Ondrakit.htm";
    EXPECT_EQ(dialogs.message_boxes[0].text, " I can not open the web page :" + page);

    QDir().mkpath(install.root + "/config/Webpage");
    // Opening for writing creates the file, and the temporary QFile closes it at the end of the
    // statement. An empty page is enough, as only its path is handed on.
    QFile(page).open(QIODevice::WriteOnly);
    dispatcher.run_command("WEB Browser");
    ASSERT_EQ(launcher.opened.size(), 1u);
    EXPECT_EQ(launcher.opened[0], QUrl::fromLocalFile(page));
}

TEST_F(DispatcherTest, TheEditorIsStartedByItsFullPathOrMissedWithAMessage) {
    const QByteArray path = qgetenv("PATH");
    const QByteArray visual = qgetenv("VISUAL");
    const QByteArray editor = qgetenv("EDITOR");
    make_program(install.root + "/bin/mousepad");
    // The search path is narrowed to the test's bin folder, so the mousepad made above is found
    // and not an editor installed on the machine.
    qputenv("PATH", (install.root + "/bin").toUtf8());
    // VISUAL and EDITOR are taken out so that the settings of whoever runs the tests cannot affect
    // the choice of editor.
    qunsetenv("VISUAL");
    qunsetenv("EDITOR");
    dispatcher.run_command("editor");
    // With nothing left to search, the second command must end in the message and not in a second
    // start.
    qputenv("PATH", "");
    dispatcher.run_command("editor");
    // The environment belongs to the whole process, so it is put back before the first ASSERT,
    // which could leave the test early.
    qputenv("PATH", path);
    qputenv("VISUAL", visual);
    qputenv("EDITOR", editor);

    ASSERT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(launcher.started[0].program, install.root + "/bin/mousepad");
    ASSERT_EQ(dialogs.message_boxes.size(), 1u);
    EXPECT_TRUE(dialogs.message_boxes[0].text.startsWith("I can not find a plain text editor"));
}

TEST_F(DispatcherTest, TheMultimediaViewerNeedsAProjectAndALab) {
    make_program(install.root + "/bin/cinebox");
    // Without an open project the command does nothing at all, even though the viewer program is
    // in place.
    dispatcher.run_command("Video Help");
    EXPECT_TRUE(launcher.started.empty());
    EXPECT_TRUE(dialogs.message_boxes.empty());

    // An open project is marked by -1, not 1.
    state.current_project.is_open = -1;
    // "Not Used" as the theatre folder counts as having no lab, so the viewer is not started and
    // the message appears.
    state.theatre_folder = "Not Used";
    dispatcher.run_command("Video Help");
    ASSERT_EQ(dialogs.message_boxes.size(), 1u);
    EXPECT_EQ(dialogs.message_boxes[0].text,
              "I am unable to find the Ondrakite multimedia viewer or one of its components");
    EXPECT_EQ(dialogs.message_boxes[0].title, "Zelko Multimedia Help");
    EXPECT_EQ(dialogs.message_boxes[0].style, 1);

    state.theatre_folder = "Lab One";
    state.current_project.multimedia_lab = "Lab One";
    dispatcher.run_command("Video Help");
    // Without a lab name the viewer still starts, but with an empty argument list and not with one
    // empty argument.
    state.current_project.multimedia_lab = "";
    dispatcher.run_command("Video Help");
    ASSERT_EQ(launcher.started.size(), 2u);
    EXPECT_EQ(launcher.started[0].program, install.root + "/bin/cinebox");
    EXPECT_EQ(launcher.started[0].arguments, QStringList({"Lab One"}));
    EXPECT_TRUE(launcher.started[1].arguments.isEmpty());
}

TEST_F(DispatcherTest, AViewerThatCannotStartShowsTheWorkbenchsMessage) {
    state.current_project.is_open = -1;
    state.theatre_folder = "lab1";
    state.current_project.multimedia_lab = "lab1";
    // The project and the lab are in order here, so the command gets as far as looking for cinebox
    // and fails only there.
    dispatcher.run_command("Video Help");
    ASSERT_EQ(dialogs.message_boxes.size(), 1u);
    EXPECT_EQ(dialogs.message_boxes[0].text, " I can not find the executable :" + install.root + "/bin/cinebox");
    make_program(install.root + "/bin/cinebox");
    launcher.succeed = false;
    dispatcher.run_command("Video Help");
    ASSERT_EQ(dialogs.message_boxes.size(), 2u);
    EXPECT_EQ(dialogs.message_boxes[1].text, " I can not start the program :" + install.root + "/bin/cinebox");
}

TEST_F(DispatcherTest, AFailingCommandIsAbandonedAndTheProgramGoesOn) {
    // The lambdas state their return type because a body that only throws would be deduced as
    // returning void.
    windows.add("rdisplay", []() -> QWidget* { throw std::runtime_error("no display"); });
    // Throwing an int shows that the dispatcher must catch everything, not only types derived from
    // std::exception.
    windows.add("message", []() -> QWidget* { throw 42; });
    dispatcher.run_command("Display CPU registers");
    dispatcher.run_command("Display Message System");
    // A normal command afterwards shows that the dispatcher still works, and the two failed
    // windows do not count as opened.
    dispatcher.run_command("Display Memory Map");
    EXPECT_EQ(opened, QStringList({"mDisplay"}));
}

TEST_F(DispatcherTest, WindowsThatDoNotExistYetDoNothing) {
    WindowRegistry empty(*window.mdi_area());
    // This dispatcher has a registry without windows and an empty last argument in place of the
    // shell calls. Window words and shell words alike must then pass without a message, unlike
    // unknown words, which are refused with one.
    CommandDispatcher bare(state, window, empty, projects, {});
    for (const char* word : {"Input Ports", "Credits", "Save RAM", "About", "Exit", "Purge RAM", "Printer Setup"})
        bare.run_command(word);
    EXPECT_TRUE(open_forms().isEmpty());
    EXPECT_TRUE(dialogs.message_boxes.empty());
}
