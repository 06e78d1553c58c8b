// What the help says of the running workbench, asked of the running workbench: the status
// word, the port monitor, the companion programs, the printers, the projects, the character
// ROM chip, the first layout on a small screen and the clock.
#include "data/tests/help_content.h"

#include "assembler_editor/editor_window.h"
#include "platform/message_box.h"
#include "platform/program_title.h"
#include "workbench/testing/program_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QThread>

#include <csignal>
#include <functional>
#include <sys/types.h>

using namespace ondrakite;
using namespace ondrakite::help_content;

namespace {

class HelpClaims : public WorkbenchProgramTest {
protected:
    HelpClaims() {
        // The settings file names the media, which the multimedia viewer's command needs.
        QFile::copy(qEnvironmentVariable("ONDRAKITE_BUILD_ROOT") + "/config/ZELKO.INI",
                    install.root + "/config/ZELKO.INI");
    }
    void SetUp() override { ASSERT_EQ(start(), StartupResult::running); }

    QAbstractButton* control(const QString& form, const char* name) {
        const QMdiSubWindow* frame = program.windows().frame(form);
        QAbstractButton* found = frame ? frame->widget()->findChild<QAbstractButton*>(name) : nullptr;
        EXPECT_NE(found, nullptr) << form.toStdString() << " " << name;
        return found;
    }
    void press(const QString& form, const char* name) {
        if (QAbstractButton* button = control(form, name)) button->click();
        settle();
    }
    QString mode_word() const { return window.status_text("mode_status"); }
    QStringList stacking() const {
        QStringList names;
        for (const QMdiSubWindow* child : window.mdi_area()->subWindowList(QMdiArea::StackingOrder))
            if (child->isVisible()) names << child->widget()->objectName();
        return names;
    }
};

// The sentence of the topic that the pattern matches, its blanks as the viewer shows them;
// the test fails when there is none.
QRegularExpressionMatch sentence(const QString& title, const QString& pattern) {
    const QRegularExpressionMatch match =
        QRegularExpression(pattern).match(flat_text(help_topic(title)).simplified());
    EXPECT_TRUE(match.hasMatch()) << title.toStdString() << ": " << pattern.toStdString();
    return match;
}

}  // namespace

// Only the power switches write POWER_OFF; the other roads that switch the power off leave
// the word that was there.
TEST_F(HelpClaims, OnlyThePowerSwitchesWritePowerOff) {
    const QString said = sentence("The main window", "POWER_OFF is written only when you switch the power off "
                                                     "with the switch panel's power lever or the keypad's ON key.*"
                                                     "they leave the last word \\(RESET, RUN or STEP\\)")
                             .captured(0);
    // The word the status bar shows, typed into the search, leads to that sentence.
    EXPECT_EQ(topics_found_by("POWER_OFF").value(0), "The main window");
    press("CPU_Panel", "Power_Switch");
    EXPECT_EQ(mode_word(), "RESET");
    press("CPU_Panel", "Power_Switch");
    EXPECT_EQ(mode_word(), "POWER_OFF");

    const struct {
        const char* road;
        std::function<void()> take;
    } roads[] = {
        {"Closing the switch panel", [&] { program.windows().close("CPU_Panel"); }},
        {"**File > New Project...**",
         [&] {
             dialogs.answer_message_box(id_no);
             dialogs.cancel_file();
             program.run_command("New Project");
         }},
        {"**File > Close Project...**",
         [&] {
             dialogs.answer_message_box(id_yes);
             program.run_command("Close Project");
         }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        EXPECT_TRUE(said.contains(road.road));
        if (!state.machine.switch_panel_open()) program.run_command("Switch Panel");
        press("CPU_Panel", "Power_Switch");
        ASSERT_EQ(state.machine.power_on, 1);
        road.take();
        settle();
        EXPECT_EQ(state.machine.power_on, 0);
        EXPECT_FALSE(state.machine.switch_panel_open());
        EXPECT_EQ(mode_word(), "RESET");
    }

    program.run_command("Hex Keyboard");
    press("Hex_Key_Pad", "Power_Switch");
    EXPECT_EQ(mode_word(), "RESET");
    press("Hex_Key_Pad", "Power_Switch");
    EXPECT_EQ(mode_word(), "POWER_OFF");
}

// The port monitor's columns are the ports the help names, no more.
TEST_F(HelpClaims, ThePortMonitorShowsThePortsTheHelpNames) {
    const QRegularExpressionMatch said = sentence(
        "Ports and devices", R"re(shows the values of input ports (\d+) to (\d+) and of output ports (\d+) to (\d+), )re"
                             R"re(the ports where the devices sit; it shows no other port)re");
    program.run_command("port_status");
    ASSERT_TRUE(program.windows().is_open("port_monitor"));
    const QWidget* monitor = program.windows().frame("port_monitor")->widget();
    for (const char* frame : {"Frame1", "Frame2"}) {
        SCOPED_TRACE(frame);
        const auto* row = monitor->findChild<QGroupBox*>(frame);
        ASSERT_NE(row, nullptr);
        QStringList headings;
        for (const QLabel* label : row->findChildren<QLabel*>())
            if (label->objectName().isEmpty()) headings << label->text();
        const int first = said.captured(frame == QString("Frame1") ? 1 : 3).toInt();
        const int last = said.captured(frame == QString("Frame1") ? 2 : 4).toInt();
        QStringList named;
        for (int port = first; port <= last; ++port) named << QString::number(port);
        EXPECT_EQ(headings, named);
    }
}

// Every program the Tools menu starts is named among those that stay open, and a started
// program outlives the main window.
TEST_F(HelpClaims, TheCompanionProgramsStayOpenWhenTheMainWindowCloses) {
    const QString said = sentence("The main window", "The companion programs [^:]+: they stay open until you close them")
                             .captured(0);
    const QString bin = install.root + "/bin/";
    const QString pid_file = install.root + "/data/started.pid";
    for (const char* program_name : {assembler_program, calculator_program, char_editor_program, multimedia_viewer_program})
        write_all(bin + program_name, "#!/bin/sh\necho $$ > " + pid_file.toUtf8() + ".part\nmv " + pid_file.toUtf8() +
                                          ".part " + pid_file.toUtf8() + "\nexec sleep 30\n");
    for (const char* program_name : {assembler_program, calculator_program, char_editor_program, multimedia_viewer_program})
        QFile::setPermissions(bin + program_name, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (const char* word : {"Assembler", "calculator", "CharEditor", "Video Help"}) program.run_command(word);
    ASSERT_EQ(launcher.started.size(), 4u);
    for (const auto& started : launcher.started) {
        const QString name = started.program.section('/', -1);
        EXPECT_TRUE(said.contains(name, Qt::CaseInsensitive)) << name.toStdString();
    }

    Launcher* recording = set_launcher(nullptr);
    program.run_command("calculator");
    set_launcher(recording);
    for (int wait = 0; wait < 1000 && !QFile::exists(pid_file); ++wait) QThread::msleep(10);
    const pid_t pid = read_all(pid_file).trimmed().toInt();
    ASSERT_GT(pid, 0);
    window.show();
    window.close();
    settle();
    EXPECT_TRUE(open_forms().isEmpty());
    EXPECT_EQ(kill(pid, 0), 0);
    kill(pid, SIGTERM);
}

// The assembler editor has a Printer Setup of its own, which the help sends its printing to.
TEST(HelpClaimsOfTheEditor, TheEditorPrintsThroughItsOwnPrinterSetup) {
    sentence("Printing", "The assembler editor is a program of its own and has a Printer Setup of its own, in "
                         "its File menu; the editor's Print uses the printer chosen there");
    sentence("The assembler editor", R"re(The editor prints on the printer of its own \*\*File > Printer Setup\*\*)re");
    set_program_title(editor_caption);
    const QString root = qEnvironmentVariable("ONDRAKITE_BUILD_ROOT");
    Form1 editor(EditorSetup{root + "/bin", root, [](int) {}, [] {}});
    QAction* setup = nullptr;
    for (QAction* menu : editor.menuBar()->actions())
        if (menu->menu() && menu->text().remove('&') == "File")
            for (QAction* item : menu->menu()->actions())
                if (item->text() == "Printer Setup") setup = item;
    ASSERT_NE(setup, nullptr);
    ScriptedDialogs dialogs;
    dialogs.cancel_printer();
    setup->trigger();
    EXPECT_EQ(dialogs.printer_dialogs, 1);
}

// A project brings its windows back, but the window that lay on top comes back under the
// others.
TEST_F(HelpClaims, AProjectKeepsItsWindowsButNotWhichLiesOnTop) {
    sentence("Projects", "a Text Terminal that you opened last and that lay on top of the others comes back "
                         "under them");
    window.show();
    settle();
    program.windows().open("Terminal");
    settle();
    ASSERT_EQ(stacking().value(stacking().size() - 1), "Terminal");
    const QStringList before = open_forms();
    const QString path = install.root + "/project/terminal.prj";
    dialogs.answer_file(path);
    program.run_command("Save Project As");
    dialogs.answer_message_box(id_yes);
    program.run_command("Close Project");
    settle();
    ASSERT_TRUE(open_forms().isEmpty());

    dialogs.answer_file(path);
    program.run_command("Open Project");
    settle();
    QStringList again = open_forms(), opened = before;
    again.sort();
    opened.sort();
    EXPECT_EQ(again, opened);
    EXPECT_EQ(stacking().value(0), "Terminal");
}

// The chip asks for the glyph file before anything is burned, in the data folder, and the
// burn names the image after the file.
TEST_F(HelpClaims, TheCharacterRomChipAsksForTheJedecFileFirst) {
    const QRegularExpressionMatch said =
        sentence("Character ROMs", R"re(The chip first asks for the JEDEC file: the file dialog "([^"]+)" opens in the )re"
                                   R"re(data folder, in front of the window "([^"]+)".*\("(\w+\.jed)" gives "(\w+\.cro)"\))re");
    const QString jed = install.root + "/" + said.captured(3);
    ASSERT_TRUE(QFile::copy(qEnvironmentVariable("ONDRAKITE_SOURCE_DIR") + "/data/default.jed", jed));
    program.run_command("EPROM Burner");
    dialogs.answer_file(jed);
    press("romdrive", "Picture1");
    ASSERT_EQ(dialogs.file_dialogs.size(), 1u);
    EXPECT_EQ(dialogs.file_dialogs[0].title.trimmed(), said.captured(1));
    // A dialog without a folder of its own opens in the current one, which the command set.
    EXPECT_TRUE(dialogs.file_dialogs[0].initial_folder.isEmpty());
    EXPECT_EQ(QDir::currentPath(), state.folders.data_folder);
    ASSERT_TRUE(program.windows().is_open("burnchar"));
    EXPECT_EQ(program.windows().frame("burnchar")->widget()->windowTitle(), said.captured(2));
    press("burnchar", "burn_button");
    EXPECT_TRUE(QFile::exists(state.folders.data_folder + "/" + said.captured(4)));
}

// A cancelled glyph file dialog leaves the burner open, and its Burn then writes the blank
// image the help warns of.
TEST_F(HelpClaims, TheCharacterRomChipCancelledLeavesABlankBurn) {
    const QString blank = sentence("Character ROMs", R"re(If you cancel the file dialog, the window stays open with )re"
                                                     R"re(no file: \*\*Burn\*\* would then write a blank character ROM )re"
                                                     R"re(named "(\w+)")re")
                              .captured(1);
    program.run_command("EPROM Burner");
    dialogs.cancel_file();
    press("romdrive", "Picture1");
    ASSERT_EQ(dialogs.file_dialogs.size(), 1u);
    ASSERT_TRUE(program.windows().is_open("burnchar"));
    press("burnchar", "burn_button");
    EXPECT_FALSE(program.windows().is_open("burnchar"));
    EXPECT_EQ(QDir(state.folders.data_folder).entryList(QDir::Files), QStringList({blank}));
}

// On an 800 x 600 screen (a main window 540 high) the windows that lie partly below the
// shown area are the ones the help sends the learner down to.
TEST_F(HelpClaims, OnASmallScreenTheHelpSaysToScrollToTheLowestWindows) {
    const QString said = sentence("Welcome to the Ondrakite workbench",
                                  "On an 800 x 600 screen the main window has no room for all of them: "
                                  "([^.]+) lie below the part it shows, so scroll down")
                             .captured(1);
    window.resize(800, 540);
    window.show();
    settle();
    const QMdiArea& area = *window.mdi_area();
    QStringList below;
    for (const QMdiSubWindow* child : area.subWindowList())
        if (child->geometry().bottom() >= area.viewport()->height()) below << child->windowTitle();
    below.sort();
    EXPECT_EQ(below, QStringList({"8-LEDs", "Message Window"}));
    for (const QString& caption : below) EXPECT_TRUE(said.contains(caption)) << caption.toStdString();
    EXPECT_TRUE(area.verticalScrollBar()->isVisible());
}

// The clock's scale: its settings and the counts they give, as the topic says; and Step is
// named as the way to watch one instruction.
TEST_F(HelpClaims, TheClockTopicGivesTheScaleItsWindowHas) {
    const QRegularExpressionMatch said =
        sentence("The clock", R"re(Its scroll bar has (\w+) settings.*no passes at Fast, ([\d,]+) passes more for each )re"
                              R"re(setting to the right, ([\d,]+) at Slow.*even Slow still runs about a thousand )re"
                              R"re(instructions a second.*To watch one instruction at a time, use \*\*Step\*\*)re");
    program.run_command("System Clock");
    ASSERT_TRUE(program.windows().is_open("System_clock"));
    const QWidget* clock = program.windows().frame("System_clock")->widget();
    auto* scale = clock->findChild<QScrollBar*>("clock_speed");
    ASSERT_NE(scale, nullptr);
    const QStringList numbers = {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven", "twelve"};
    EXPECT_EQ(said.captured(1), numbers.value(scale->maximum() - scale->minimum()));
    const QLocale english(QLocale::English);
    const struct { int value; QString count; } settings[] = {
        {scale->minimum(), "0"}, {scale->minimum() + 1, said.captured(2)}, {scale->maximum(), said.captured(3)}};
    for (const auto& setting : settings) {
        scale->setValue(setting.value);
        press("System_clock", "Apply_Command");
        EXPECT_EQ(english.toString(qlonglong(state.machine.clock_setting)), setting.count) << setting.value;
    }
}
