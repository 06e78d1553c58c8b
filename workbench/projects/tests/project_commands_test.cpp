/*
 * Drives the project commands against files on disk and checks where their effects show: the
 * record in `state`, the open windows, the bytes of the project file and the dialogs raised.
 * Answers are queued before a command runs, in the order its dialogs will ask for them. Many tests
 * start from lab_project, opened by open_as_project() without the questions that open_project()
 * and open_recent_file() may ask. In tests with several phases, the open project and the list of
 * message boxes carry over from one phase to the next.
 */
#include "workbench/projects/project_commands.h"

#include "platform/message_box.h"
#include "platform/testing/file_name_cases.h"
#include "platform/units.h"
#include "workbench/projects/recent_files.h"
#include "workbench/settings/settings_file.h"
#include "workbench/testing/commands_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <functional>

using namespace ondrakite;

namespace {

// Measures are twips, 15 to the pixel. The third section gives none, so its window takes those of
// switch_8A before it. There is no [Character ROM] section, so an opening falls back to the
// default ROM. Save Project would list the windows in the opposite order, so finding this exact
// text on disk afterwards shows that no such save replaced it.
const QByteArray lab_project =
    " ZeLkoComputer Project File\r\n"
    "[Menu 1]\r\nName=Terminal\r\nTop= 150\r\nLeft= 300\r\nHeight= 3000\r\nWidth= 4500\r\n"
    "[Menu 2]\r\nName=switch_8A\r\nTop= 1500\r\nLeft= 6000\r\nHeight= 1500\r\nWidth= 3000\r\n"
    "[Menu 3]\r\nName=Hex_Key_Pad\r\n"
    "[No_of_Menus]\r\nCount= 3\r\n"
    "[Multimedia]\r\nLab=Lab One\r\n";

class ProjectCommandsTest : public CommandsTest {
protected:
    QString settings() const { return settings_file_path(state.folders.config_folder); }
    // The path comes first because restore_project_windows() reads the file it names. The restore
    // is not relied on to mark the project open, so is_open is set here, to -1, the value a real
    // opening leaves. The recent list is not touched.
    void open_as_project(const QString& path) {
        state.current_project.path = path;
        projects.restore_project_windows();
        state.current_project.is_open = -1;
    }
};

}  // namespace

TEST_F(ProjectCommandsTest, StartupOpensTheDefaultProjectWithoutARecentEntry) {
    write_all(project("default.prj"), lab_project);
    // With -1 the command opens default.prj without a file dialog; the tests pass 0 for the user's
    // own Open Project.
    projects.open_project(-1);
    EXPECT_EQ(state.current_project.path, project("default.prj"));
    EXPECT_EQ(state.current_project.is_open, -1);
    EXPECT_EQ(open_forms(), QStringList({"Terminal", "switch_8A", "Hex_Key_Pad"}));
    EXPECT_EQ(state.current_char_rom_path, state.default_char_rom_path);
    // The default project is not entered in the recent list, so the menu has nothing new to show
    // and is not refreshed.
    EXPECT_TRUE(recent_files_menu_entries(settings()).isEmpty());
    EXPECT_EQ(recent_menu_refreshes, 0);
    EXPECT_TRUE(dialogs.message_boxes.empty());
}

TEST_F(ProjectCommandsTest, StartupWithoutTheDefaultProjectSaysSo) {
    projects.open_project(-1);
    ASSERT_EQ(dialogs.message_boxes.size(), 1u);
    EXPECT_EQ(dialogs.message_boxes[0].text, "I tried to load the 'default.prj' file It appears to be missing. You "
                                             "may need to reload your software");
    EXPECT_EQ(dialogs.message_boxes[0].title, "Open Project");
    EXPECT_EQ(dialogs.message_boxes[0].style, 16);
    EXPECT_EQ(state.current_project.is_open, 0);
    // The path is set even though the opening failed. Whether a project is open must therefore be
    // read from is_open, not from the path.
    EXPECT_EQ(state.current_project.path, project("default.prj"));
}

TEST_F(ProjectCommandsTest, RestorePlacesSizesAndPlugsAndTakesTheLab) {
    write_all(project("lab.prj"), lab_project);
    state.current_project.path = project("lab.prj");
    projects.restore_project_windows();
    QMdiSubWindow* terminal = windows.frame("Terminal");
    ASSERT_NE(terminal, nullptr);
    // QRect takes left before top: Left 300 and Top 150 become 20 and 10, Width 4500 and Height
    // 3000 become 300 and 200.
    EXPECT_EQ(terminal->geometry(), QRect(20, 10, 300, 200));
    EXPECT_EQ(windows.frame("switch_8A")->geometry(), QRect(400, 100, 200, 100));
    EXPECT_EQ(state.machine.output_ports[8].plugged, 1);
    EXPECT_EQ(state.machine.input_ports[1].plugged, 1);
    // The lab goes to two places, the project record and the theatre folder. They are cleared
    // separately, as the closing tests below show.
    EXPECT_EQ(state.current_project.multimedia_lab, "Lab One");
    EXPECT_EQ(state.theatre_folder, "Lab One");
}

TEST_F(ProjectCommandsTest, WindowsNotBuiltYetAreSkipped) {
    write_all(project("p.prj"),
              "[Menu 1]\r\nName=PaperT\r\n[Menu 2]\r\nName=rdisplay\r\nWidth= 1500\r\nHeight= 1500\r\n"
              "[No_of_Menus]\r\nCount= 2\r\n");
    state.current_project.path = project("p.prj");
    projects.restore_project_windows();
    EXPECT_EQ(open_forms(), QStringList({"rdisplay"}));
    // A window that does not open must not leave a device plugged in. The section after it is
    // restored all the same.
    EXPECT_EQ(state.machine.output_ports[10].plugged, 0);
}

TEST_F(ProjectCommandsTest, SaveWritesTaggedWindowsAndKeepsTheLab) {
    write_all(project("lab.prj"), lab_project);
    open_as_project(project("lab.prj"));
    // A fourth window without a tag. Count stays 3 below because this save leaves out untagged
    // windows and the main window too.
    windows.open("port_monitor");
    // Save Project writes the ROM in use, whatever the file named before; here the file named
    // none.
    state.current_char_rom_path = install.root + "/data/font.cro";
    projects.save_project();
    const QByteArray text = read_all(project("lab.prj"));
    EXPECT_TRUE(text.startsWith(" ZeLkoComputer Project File\r\n[Menu 1]\r\nName=Hex_Key_Pad\r\n")) << text.toStdString();
    // Terminal was loaded first and is written last: this save runs from the newest window to the
    // oldest. The measures come back unchanged because each is a whole number of pixels, such as
    // 150 twips for 10 pixels.
    EXPECT_TRUE(text.contains("[Menu 3]\r\nName=Terminal\r\nTop= 150\r\nLeft= 300\r\nHeight= 3000\r\nWidth= 4500\r\n"))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith("[No_of_Menus]\r\nCount= 3\r\n[Character ROM]\r\nname=" +
                              (install.root + "/data/font.cro").toUtf8() + "\r\n[Multimedia]\r\nLab=Lab One\r\n"))
        << text.toStdString();
}

TEST_F(ProjectCommandsTest, PromptedSaveKeepsTheCharacterRomAndLabOfTheFile) {
    write_all(project("lab.prj"), lab_project + "[Character ROM]\r\nname=/elsewhere/font.cro\r\n");
    open_as_project(project("lab.prj"));
    ASSERT_TRUE(projects.prompted_save());
    const QByteArray text = read_all(project("lab.prj"));
    // Unlike Save Project, this save takes the ROM name from the file it is about to replace, so
    // the name survives although no ROM was ever set in `state`.
    EXPECT_TRUE(text.endsWith("Count= 3\r\n[Character ROM]\r\nname=/elsewhere/font.cro\r\n[Multimedia]\r\nLab=Lab One\r\n"))
        << text.toStdString();
}

TEST_F(ProjectCommandsTest, SaveWithoutAProjectWritesNothingAndTheDefaultOnlyOnYes) {
    projects.save_project();
    ASSERT_EQ(dialogs.message_boxes.size(), 1u);
    EXPECT_EQ(dialogs.message_boxes[0].text, "You do not currently have a project definedYou will need to define a "
                                             "new project or open an existing one before you can save it");
    EXPECT_EQ(dialogs.message_boxes[0].style, 17);

    write_all(project("default.prj"), lab_project);
    projects.open_project(-1);
    // Queued for the question that saving over the default project asks; the No must leave the
    // file byte for byte as it was.
    dialogs.answer_message_box(id_no);
    projects.save_project();
    // back() is needed because the message from the first phase is still at the front of the list.
    EXPECT_EQ(dialogs.message_boxes.back().text,
              "You have just asked to save the current project However the current project is also the MASTER "
              "DEFAULT project.  Do you still want to save the open project?");
    EXPECT_EQ(dialogs.message_boxes.back().style, 276);
    EXPECT_EQ(read_all(project("default.prj")), lab_project);

    dialogs.answer_message_box(id_yes);
    projects.save_project();
    const QByteArray saved = read_all(project("default.prj"));
    EXPECT_TRUE(saved.startsWith(" ZeLkoComputer Project File\r\n[Menu 1]\r\nName=Hex_Key_Pad\r\n")) << saved.toStdString();
    // lab_project has no such section, so its presence shows that the second answer led to a real
    // save with the ROM in use.
    EXPECT_TRUE(saved.contains("[Character ROM]\r\nname=")) << saved.toStdString();
}

TEST_F(ProjectCommandsTest, AFailedSaveLeavesTheOldFileWholeAndSaysSo) {
    // A name so long that no temporary file can be made beside it.
    const QString path = project(QString(248, u'p') + ".prj");
    // 248 letters and ".prj" make 252 bytes, within the usual limit of 255 for one file name, so
    // this file can be created. Only three bytes are left for whatever a temporary name would add.
    write_all(path, lab_project);
    open_as_project(path);
    windows.open("mDisplay");
    projects.save_project();
    EXPECT_EQ(read_all(path), lab_project);
    ASSERT_FALSE(dialogs.message_boxes.empty());
    EXPECT_TRUE(dialogs.message_boxes.back().text.startsWith("I was unable to save the project file"));
    // The prompted save also reports the failure in its return value, so a caller can tell that
    // the project was not saved.
    EXPECT_FALSE(projects.prompted_save());
}

// A character ROM path that no line of the file can hold is not written in part.
TEST_F(ProjectCommandsTest, ASaveOfANameTheFileCannotHoldLeavesTheOldFileWhole) {
    write_all(project("lab.prj"), lab_project);
    open_as_project(project("lab.prj"));
    // The line feed leaves project_file_text() with no text to give, so the whole save is refused,
    // not just the ROM section.
    state.current_char_rom_path = install.root + QStringLiteral("/data/two\nlines.cro");
    projects.save_project();
    EXPECT_EQ(read_all(project("lab.prj")), lab_project);
    ASSERT_EQ(dialogs.message_boxes.size(), 1u);
    EXPECT_TRUE(dialogs.message_boxes[0].text.startsWith("I was unable to save the project file"));
}

TEST_F(ProjectCommandsTest, SaveAsWithoutAProjectWritesButOpensNothing) {
    windows.open("mDisplay");
    dialogs.answer_file(project("new.prj"));
    projects.save_project_as();
    ASSERT_EQ(dialogs.file_dialogs.size(), 1u);
    EXPECT_EQ(dialogs.file_dialogs[0].title, " Save Project As");
    EXPECT_EQ(dialogs.file_dialogs[0].filter, "Project file(*.prj)|*.prj");
    EXPECT_EQ(dialogs.file_dialogs[0].flags, 2054);
    EXPECT_EQ(state.current_project.path, project("new.prj"));
    // Save Project As records the new path but does not open a project that was not open before;
    // is_open stays 0 although the file has been written.
    EXPECT_EQ(state.current_project.is_open, 0);
    EXPECT_TRUE(read_all(project("new.prj")).contains("Name=mDisplay"));
}

TEST_F(ProjectCommandsTest, SaveAsWithANameTheSaveRefusesChangesNothing) {
    write_all(project("lab.prj"), lab_project);
    open_as_project(project("lab.prj"));
    const struct {
        const char* why;
        QString name;
    } refused[] = {
        {"under three characters", "a."},
        {"a folder that does not exist", project("no/such/folder/x.prj")},
    };
    // Both refusals run against the same open project, so the first must leave it intact for the
    // second. The path may move to the new name only once the save has worked, or a later Save
    // Project would go to a file that was never made.
    for (const auto& c : refused) {
        dialogs.answer_file(c.name);
        projects.save_project_as();
        EXPECT_EQ(state.current_project.path, project("lab.prj")) << c.why;
        EXPECT_EQ(state.current_project.is_open, -1) << c.why;
        EXPECT_FALSE(QFile::exists(c.name)) << c.why;
    }
    EXPECT_EQ(read_all(project("lab.prj")), lab_project);
}

// A name typed without ".prj" is saved with it, so the Open dialog's filter finds it again.
TEST_F(ProjectCommandsTest, SaveAsAddsTheProjectExtension) {
    windows.open("mDisplay");
    dialogs.answer_file(project("lesson1"));
    projects.save_project_as();
    EXPECT_EQ(state.current_project.path, project("lesson1.prj"));
    EXPECT_TRUE(read_all(project("lesson1.prj")).contains("Name=mDisplay"));
    // The extension is added before anything is written, so no second file is left under the bare
    // name.
    EXPECT_FALSE(QFile::exists(project("lesson1")));
}

TEST_F(ProjectCommandsTest, OpenProjectCancelAtTheQuestionChangesNothing) {
    write_all(project("lab.prj"), lab_project);
    open_as_project(project("lab.prj"));
    dialogs.answer_message_box(id_cancel);
    projects.open_project(0);
    // Cancel ends the command before the file dialog, and so before any window is closed or the
    // lab dropped.
    EXPECT_TRUE(dialogs.file_dialogs.empty());
    EXPECT_EQ(state.current_project.is_open, -1);
    EXPECT_EQ(open_forms().size(), 3);
    EXPECT_EQ(state.current_project.multimedia_lab, "Lab One");
}

TEST_F(ProjectCommandsTest, OpenProjectNoThenCancelClosesTheOldProject) {
    write_all(project("lab.prj"), lab_project);
    open_as_project(project("lab.prj"));
    dialogs.answer_message_box(id_no);
    dialogs.cancel_file();
    projects.open_project(0);
    EXPECT_EQ(dialogs.file_dialogs.at(0).title, " Open Project");
    // The old project is closed once the save question is answered, before a new file has been
    // chosen. Cancelling the file dialog therefore does not bring it back.
    EXPECT_TRUE(open_forms().isEmpty());
    EXPECT_EQ(state.current_project.is_open, 0);
    EXPECT_EQ(state.theatre_folder, "Not Used");
    EXPECT_EQ(state.current_project.multimedia_lab, "");
    // No means the closed project's file is not written.
    EXPECT_EQ(read_all(project("lab.prj")), lab_project);
}

TEST_F(ProjectCommandsTest, OpenProjectOverTheDefaultAsksNothingAndReplacesItsWindows) {
    write_all(project("default.prj"), "[Menu 1]\r\nName=CPU_Panel\r\n[No_of_Menus]\r\nCount= 1\r\n");
    write_all(project("lab.prj"), lab_project);
    projects.open_project(-1);
    dialogs.answer_file(project("lab.prj"));
    projects.open_project(0);
    // Open Project over the default does not offer to save it. Opening a recent file over the
    // default does ask, as a later test shows.
    EXPECT_TRUE(dialogs.message_boxes.empty());
    EXPECT_EQ(open_forms(), QStringList({"Terminal", "switch_8A", "Hex_Key_Pad"}));
    EXPECT_EQ(state.current_project.path, project("lab.prj"));
    EXPECT_EQ(recent_files_menu_entries(settings()), QStringList({project("lab.prj")}));
    // The one refresh belongs to lab.prj; the opening of the default before it adds none.
    EXPECT_EQ(recent_menu_refreshes, 1);
}

TEST_F(ProjectCommandsTest, AMissingRecentFileIsReportedAndChangesNothing) {
    write_all(project("lab.prj"), lab_project);
    open_as_project(project("lab.prj"));
    // Added first, so it ends in slot 2 once lab.prj takes the head of the list.
    add_recent_file(settings(), project("gone.prj"));
    add_recent_file(settings(), project("lab.prj"));
    projects.open_recent_file(project("gone.prj"));
    // One message only: the missing file is found out before the save question would be asked, so
    // nothing is closed for an opening that cannot happen.
    ASSERT_EQ(dialogs.message_boxes.size(), 1u);
    EXPECT_TRUE(dialogs.message_boxes[0].text.contains(project("gone.prj")));
    EXPECT_EQ(state.current_project.path, project("lab.prj"));
    EXPECT_EQ(state.current_project.is_open, -1);
    EXPECT_EQ(open_forms().size(), 3);
    // The missing entry is neither removed nor moved to the head.
    EXPECT_EQ(recent_files_menu_entries(settings()), QStringList({project("lab.prj"), project("gone.prj")}));
}

TEST_F(ProjectCommandsTest, ARecentFileOverTheDefaultSavesItOnYes) {
    write_all(project("default.prj"), "[Menu 1]\r\nName=CPU_Panel\r\n[No_of_Menus]\r\nCount= 1\r\n");
    write_all(project("lab.prj"), lab_project);
    projects.open_project(-1);
    dialogs.answer_message_box(id_yes);
    projects.open_recent_file(project("lab.prj"));
    ASSERT_EQ(dialogs.message_boxes.size(), 1u);
    EXPECT_EQ(dialogs.message_boxes[0].text, "I am just about to open a new project File. Do you wish to save the "
                                             "currently open project?");
    EXPECT_EQ(dialogs.message_boxes[0].style, 291);
    EXPECT_TRUE(read_all(project("default.prj")).contains("Name=CPU_Panel"));
    // Opening the default had put the default ROM in use, yet the prompted save does not write it,
    // because the file itself names none.
    EXPECT_FALSE(read_all(project("default.prj")).contains("[Character ROM]"));
    EXPECT_EQ(open_forms(), QStringList({"Terminal", "switch_8A", "Hex_Key_Pad"}));
    EXPECT_EQ(recent_files_menu_entries(settings()), QStringList({project("lab.prj")}));
}

TEST_F(ProjectCommandsTest, CloseProjectClearsTheLabAndTheWindows) {
    write_all(project("lab.prj"), lab_project);
    open_as_project(project("lab.prj"));
    dialogs.answer_message_box(id_no);
    projects.close_project();
    // The No leaves the project open, so the second phase can close the same one.
    EXPECT_EQ(open_forms().size(), 3);
    EXPECT_EQ(dialogs.message_boxes[0].style, 276);

    dialogs.answer_message_box(id_yes);
    projects.close_project();
    EXPECT_TRUE(open_forms().isEmpty());
    // A closed project's path is a single blank, not an empty string; a test for emptiness would
    // not recognise it.
    EXPECT_EQ(state.current_project.path, " ");
    EXPECT_EQ(state.current_project.is_open, 0);
    EXPECT_EQ(state.current_project.multimedia_lab, "");
    EXPECT_EQ(state.theatre_folder, "Not Used");
    // Closing by this command asks for confirmation only and does not write the project file, even
    // on Yes.
    EXPECT_EQ(read_all(project("lab.prj")), lab_project);
}

// Every way of closing clears the lab in the project record, but only the first two reset the
// theatre folder. With a recent file that names no lab, or a cancelled New Project, the folder
// keeps the old "Lab One".
TEST_F(ProjectCommandsTest, EachClosingDropsTheLabAndSetsTheTheatreFolderItsOwnWay) {
    struct ClosingCase {
        const char* name;
        std::function<void()> close;
        const char* theatre_folder;
    };
    const std::vector<ClosingCase> cases = {
        {"Close Project", [this] {
             dialogs.answer_message_box(id_yes);
             projects.close_project();
         }, "Not Used"},
        {"Open Project, No, then Cancel", [this] {
             dialogs.answer_message_box(id_no);
             dialogs.cancel_file();
             projects.open_project(0);
         }, "Not Used"},
        {"a recent file without a lab, No", [this] {
             dialogs.answer_message_box(id_no);
             projects.open_recent_file(project("plain.prj"));
         }, "Lab One"},
        {"New Project, No, then Cancel", [this] {
             dialogs.answer_message_box(id_no);
             dialogs.cancel_file();
             projects.new_project();
         }, "Lab One"},
    };
    write_all(project("lab.prj"), lab_project);
    write_all(project("plain.prj"), "[Menu 1]\r\nName=rdisplay\r\n[No_of_Menus]\r\nCount= 1\r\n");
    for (const ClosingCase& c : cases) {
        // Clears what the case before left open, such as the rdisplay window of plain.prj, so each
        // case starts with the windows of lab.prj alone.
        window.mdi_area()->closeAllSubWindows();
        // A value that no case expects. The check after the reopening then shows that "Lab One"
        // was set afresh and not left over from the case before.
        state.theatre_folder = "/media/cdrom/Theatre/";
        open_as_project(project("lab.prj"));
        ASSERT_EQ(state.theatre_folder, "Lab One") << c.name;
        c.close();
        EXPECT_EQ(state.current_project.multimedia_lab, "") << c.name;
        EXPECT_EQ(state.theatre_folder, c.theatre_folder) << c.name;
        // Only a window of the old project is looked for, since the recent-file case rightly ends
        // with a window of its own open.
        EXPECT_FALSE(open_forms().contains("Terminal")) << c.name;
    }
}

namespace {

// Notes whether a project is still open when a window gets its close.
class CloseWatcher : public QObject {
public:
    // Holds a reference, not a copy, so each event sees is_open as it stands at that moment.
    explicit CloseWatcher(const ProjectRecord& project) : project_(project) {}
    std::vector<int> open_at_close;

protected:
    // The base class returns false, which lets the event go on to the window; returning true here
    // would stop the close being tested.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close) open_at_close.push_back(project_.is_open);
        return QObject::eventFilter(watched, event);
    }

private:
    const ProjectRecord& project_;
};

}  // namespace

TEST_F(ProjectCommandsTest, CloseProjectForgetsTheProjectBeforeItsWindowsUnload) {
    // A failure while the windows unload must still leave no project open.
    write_all(project("lab.prj"), lab_project);
    open_as_project(project("lab.prj"));
    CloseWatcher watcher(state.current_project);
    for (const char* name : {"Terminal", "switch_8A"}) windows.frame(name)->installEventFilter(&watcher);
    dialogs.answer_message_box(id_yes);
    projects.close_project();
    // One entry for each of the two watched windows. A -1 would mean that the project still
    // counted as open while that window was closing.
    EXPECT_EQ(watcher.open_at_close, std::vector<int>({0, 0}));
    EXPECT_EQ(state.current_project.path, " ");
}

TEST_F(ProjectCommandsTest, NewProjectAsksBeforeReplacingAFile) {
    write_all(project("lab.prj"), lab_project);
    dialogs.answer_file(project("lab.prj"));
    // No project is open, so there is no save question and this answers the one about replacing
    // lab.prj.
    dialogs.answer_message_box(id_no);
    projects.new_project();
    EXPECT_EQ(dialogs.file_dialogs.at(0).title, " Create a New Project");
    EXPECT_EQ(read_all(project("lab.prj")), lab_project);
    EXPECT_EQ(state.current_project.is_open, 0);

    dialogs.answer_file(project("lab.prj"));
    dialogs.answer_message_box(id_yes);
    projects.new_project();
    // The new file's first line has no leading blank, unlike the one Save Project writes.
    EXPECT_EQ(read_all(project("lab.prj")), "ZeLkoComputer Project File\r\nVersion:00.00.08.00\r\n");
    EXPECT_EQ(state.current_project.path, project("lab.prj"));
    EXPECT_EQ(state.current_project.is_open, -1);
}

// Like Save Project As: a name typed without ".prj" gets it, and the question about an
// existing file asks about the file that would be replaced.
TEST_F(ProjectCommandsTest, NewProjectAddsTheProjectExtension) {
    dialogs.answer_file(project("walknew"));
    // The name is free, so no question is asked. The project this leaves open is the reason the
    // second call starts with a save question.
    projects.new_project();
    EXPECT_EQ(state.current_project.path, project("walknew.prj"));
    EXPECT_EQ(read_all(project("walknew.prj")), "ZeLkoComputer Project File\r\nVersion:00.00.08.00\r\n");
    EXPECT_FALSE(QFile::exists(project("walknew")));

    write_all(project("lab.prj"), lab_project);
    dialogs.answer_message_box(id_no);  // no save of walknew.prj
    dialogs.answer_file(project("lab"));
    dialogs.answer_message_box(id_no);  // lab.prj is not replaced
    projects.new_project();
    ASSERT_EQ(dialogs.message_boxes.size(), 2u);  // the save question of the open project, then this
    // The message must name lab.prj, not the "lab" that was typed; a check on the typed name would
    // find no file and replace lab.prj unasked.
    EXPECT_TRUE(dialogs.message_boxes[1].text.contains(project("lab.prj"))) << dialogs.message_boxes[1].text.toStdString();
    EXPECT_EQ(read_all(project("lab.prj")), lab_project);
}

// A measure far beyond the 16 bits a save writes is taken into them, so placing the window
// adds nothing that overflows.
TEST_F(ProjectCommandsTest, RestoreTakesMeasuresIntoSixteenBits) {
    write_all(project("far.prj"),
              "[Menu 1]\r\nName=calc\r\nTop=0\r\nLeft=2147483647\r\nWidth=3000\r\nHeight=3000\r\n"
              "[No_of_Menus]\r\nCount= 1\r\n");
    state.current_project.path = project("far.prj");
    projects.restore_project_windows();
    QMdiSubWindow* calc = windows.frame("calc");
    ASSERT_NE(calc, nullptr);
    // Left is cut to 32767, the signed 16-bit maximum, before it is turned into pixels. The other
    // measures are in range: 3000 twips make 200 pixels.
    EXPECT_EQ(calc->geometry(), QRect(twips_to_pixels(32767), 0, 200, 200));
}

TEST_F(ProjectCommandsTest, NewProjectSavesTheOpenOneWithEveryWindowFirst) {
    write_all(project("lab.prj"), lab_project);
    open_as_project(project("lab.prj"));
    dialogs.answer_message_box(id_yes);
    dialogs.answer_file(project("fresh.prj"));
    projects.new_project();
    const QByteArray saved = read_all(project("lab.prj"));
    // New Project's save includes the main window and runs in load order, so MDI comes first and
    // Terminal second. With the other two windows that gives the Count of 4 checked below.
    EXPECT_TRUE(saved.startsWith("ZeLkoComputer Project File\r\nVersion:00.00.08.00\r\n[Menu 1]\r\nName=MDI\r\n"))
        << saved.toStdString();
    EXPECT_TRUE(saved.contains("[Menu 2]\r\nName=Terminal\r\n")) << saved.toStdString();
    EXPECT_TRUE(saved.endsWith("Count= 4\r\n[Multimedia]\r\nLab=Lab One\r\n")) << saved.toStdString();
    // The saved project's windows do not carry over into the new one, whose file holds only the
    // two header lines.
    EXPECT_TRUE(open_forms().isEmpty());
    EXPECT_EQ(read_all(project("fresh.prj")), "ZeLkoComputer Project File\r\nVersion:00.00.08.00\r\n");
    EXPECT_EQ(state.current_project.is_open, -1);
}

TEST_F(ProjectCommandsTest, CharacterRomOfTheProjectOrTheDefault) {
    const QString rom = install.root + "/data/font.cro";
    // One byte is enough: choosing the ROM name depends on the file being there, not on its
    // contents.
    write_all(rom, "x");
    write_all(project("a.prj"), "[Character ROM]\r\nname=" + rom.toUtf8() + "\r\n");
    write_all(project("b.prj"), "[Character ROM]\r\nname=/no/such.cro\r\n");
    state.current_project.path = project("a.prj");
    projects.get_char_rom_name();
    EXPECT_EQ(state.current_char_rom_path, rom);
    state.current_project.path = project("b.prj");
    projects.get_char_rom_name();
    EXPECT_EQ(state.current_char_rom_path, state.default_char_rom_path);
    // A single message for both calls, so the project whose ROM was found raised none.
    ASSERT_EQ(dialogs.message_boxes.size(), 1u);
    EXPECT_EQ(dialogs.message_boxes[0].title, "Init Character ROM");
}

// A character ROM at a long path, saved in the project, is the one the project opens with
// again, without the default ROM's message.
TEST_F(ProjectCommandsTest, TheCharacterRomAtALongPathReopensAsItself) {
    write_all(project("long.prj"), "[No_of_Menus]\r\nCount= 0\r\n");
    for (const int length : long_name_lengths) {
        const QString rom = path_of_length(install.root + "/data", length);
        // The long path may run through folders that do not exist yet, and write_all() needs them
        // in place.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(rom).path())) << length;
        write_all(rom, "x");
        open_as_project(project("long.prj"));
        state.current_char_rom_path = rom;
        projects.save_project();
        // Without this reset the check below would pass on the value set by hand; now the path can
        // only come from the saved file.
        state.current_char_rom_path = state.default_char_rom_path;
        projects.get_char_rom_name();
        EXPECT_EQ(state.current_char_rom_path, rom) << length;
    }
    // Checked once for all lengths: neither a failed save nor a fall back to the default ROM may
    // have raised a message.
    EXPECT_TRUE(message_texts().isEmpty());
}

// A character ROM and a lab under any name the file system holds: the lab is taken as the
// folder's name, a save writes both as the file system's bytes, and the ROM named is found
// on disk again.
TEST_F(ProjectCommandsTest, TheCharacterRomAndLabKeepNamesBeyondAscii) {
    for (const FileNameCase& c : file_name_cases) {
        const QString rom = install.root + "/data/" + c.name;
        write_all(rom, "x");
        // The lab is quoted because the profile reader strips blanks around a bare value, and a
        // name may begin or end with one.
        write_all(project("lab.prj"),
                  "[No_of_Menus]\r\nCount= 0\r\n[Multimedia]\r\nLab=\"" + c.name.toUtf8() + "\"\r\n");
        open_as_project(project("lab.prj"));
        EXPECT_EQ(state.current_project.multimedia_lab, c.name) << c.why;
        state.current_char_rom_path = rom;
        projects.save_project();
        const QByteArray saved = read_all(project("lab.prj"));
        EXPECT_TRUE(saved.contains(rom.toUtf8())) << c.why << ": " << saved.toStdString();
        // The writer may quote the name or leave it bare, so either form is accepted as long as
        // the bytes are the same.
        EXPECT_TRUE(saved.contains(c.name.toUtf8() + "\"\r\n") || saved.endsWith("Lab=" + c.name.toUtf8() + "\r\n"))
            << c.why << ": " << saved.toStdString();

        // Messages add up over the cases, so the count before the call is compared instead of
        // expecting an empty list.
        const std::size_t messages = dialogs.message_boxes.size();
        state.current_char_rom_path = state.default_char_rom_path;
        projects.get_char_rom_name();
        EXPECT_EQ(state.current_char_rom_path, rom) << c.why;
        EXPECT_EQ(dialogs.message_boxes.size(), messages) << c.why;
        // Emptied so that the second opening has to read the lab from the file just saved, which
        // completes the round trip.
        state.current_project.multimedia_lab.clear();
        open_as_project(project("lab.prj"));
        EXPECT_EQ(state.current_project.multimedia_lab, c.name) << c.why;
    }
}
