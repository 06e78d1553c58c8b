/*
 * Checks the list of recent projects kept in numbered slots of the settings file, and the menu
 * built from it. Tests fill the slots with store or add_recent_file, then look at them in two
 * ways: stored gives the slots as they are, gaps included, while recent_files_menu_entries gives
 * just the paths that are shown. The menu tests go one step further, from refresh through the
 * item's text to the path passed on when it is triggered. The settings file is the only state
 * shared by these steps, so a menu must be refreshed after the file is changed from outside.
 */
#include "workbench/projects/recent_files.h"

#include "platform/profile.h"
#include "platform/testing/file_name_cases.h"
#include "workbench/projects/recent_files_menu.h"
#include "workbench/settings/settings_file.h"
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ondrakite {
namespace {

// Capital letters matter here: one case adds /labs/d.prj and expects it to be treated as a
// different file from D.
const QString a = "/labs/A.prj", b = "/labs/B.prj", c = "/labs/C.prj", d = "/labs/D.prj";

// Gives each test its own temporary directory. No settings file exists in it until a test writes
// one.
class RecentFilesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Slots count from 1 and list positions from 0. Slots past the end of the given list are left
    // as they were.
    void store(const QStringList& entries) {
        for (int slot = 1; slot <= entries.size(); ++slot)
            write_private_profile_string("Recent Files", recent_file_key(slot), entries[slot - 1], settings);
    }
    // Gives empty bytes when the file cannot be opened, so a missing file and an empty one look
    // the same.
    QByteArray read_settings() const {
        QFile file(settings);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The default "<missing>" tells a key that was never written from one that holds
    // not_used_text. The size of 255 makes this unfit for long paths, so the tests of those
    // compare the menu entries instead.
    QStringList stored() const {
        QStringList entries;
        for (int slot = 1; slot <= recent_file_slots; ++slot)
            entries << get_private_profile_string("Recent Files", recent_file_key(slot), "<missing>", 255, settings);
        return entries;
    }

    QTemporaryDir dir;
    // Must stay below dir: members are initialised in the order of declaration, and the path is
    // made from the directory.
    QString settings = dir.filePath("ZELKO.INI");
};

// A path already listed moves to the front, but its old place is not always closed up. Adding B to
// A, B, C, D gives B, A, a gap, C, so D is lost although only three paths remain. Adding C instead
// gives C, A, B, D, with nothing lost. The menu passes over the gap, which is why it can have
// fewer entries than there are slots.
TEST_F(RecentFilesTest, AddingMovesTheListDown) {
    const struct {
        const char* name;
        QString added;
        QStringList entries;
        QStringList menu;
    } cases[] = {
        {"a new path drops the last", "/labs/E.prj", {"/labs/E.prj", a, b, c}, {"/labs/E.prj", a, b, c}},
        {"the last one again", d, {d, a, b, c}, {d, a, b, c}},
        {"another spelling is another file", "/labs/d.prj", {"/labs/d.prj", a, b, c}, {"/labs/d.prj", a, b, c}},
        {"the third one", c, {c, a, b, d}, {c, a, b, d}},
        {"the second one leaves a gap", b, {b, a, not_used_text, c}, {b, a, c}},
        {"the first one leaves a gap", a, {a, not_used_text, b, c}, {a, b, c}},
    };
    for (const auto& test : cases) {
        // The cases share one settings file, so the four slots are set again before each.
        store({a, b, c, d});
        add_recent_file(settings, test.added);
        EXPECT_EQ(stored(), test.entries) << test.name;
        EXPECT_EQ(recent_files_menu_entries(settings), test.menu) << test.name;
    }
}

// A name the settings file cannot hold (a line feed ends its line) is not entered, and the
// list stays exactly as it was: nothing is moved down for it.
TEST_F(RecentFilesTest, ANameThatCannotBeStoredLeavesTheListAsItWas) {
    store({a, b, c, d});
    // The bytes are compared as well as the slots, which also catches a rewrite that leaves the
    // same values in a different form.
    const QByteArray before = read_settings();
    for (const QString& refused : {QStringLiteral("/labs/two\nlines.prj"), QStringLiteral("\n")}) {
        add_recent_file(settings, refused);
        EXPECT_EQ(stored(), (QStringList{a, b, c, d})) << refused.toStdString();
        EXPECT_EQ(read_settings(), before) << refused.toStdString();
    }
}

// Paths run to 4,096 bytes: an entry is listed whole, opens as itself and moves down whole
// (the 255-character reads listed 254 and wrote them back cut into slot 2).
TEST_F(RecentFilesTest, ALongPathIsListedAndMovedDownWhole) {
    for (const int length : long_name_lengths) {
        // Starts each length with an empty list; otherwise the path of the length before would
        // still be in it.
        QFile::remove(settings);
        const QString path = path_of_length("/labs", length);
        add_recent_file(settings, path);
        EXPECT_EQ(recent_files_menu_entries(settings), QStringList{path}) << length;
        add_recent_file(settings, a);
        EXPECT_EQ(recent_files_menu_entries(settings), (QStringList{a, path})) << length;
        // Brings the long path back from slot 2 to the front, so it has been moved in both
        // directions before the menu is built.
        add_recent_file(settings, path);
        EXPECT_EQ(recent_files_menu_entries(settings), (QStringList{path, a})) << length;

        QMenu file_menu;
        QAction* before_exit = file_menu.addSeparator();
        // Declared ahead of the menu object because the callback refers to it.
        QString opened;
        RecentFilesMenu recent(&file_menu, before_exit, settings, [&](const QString& chosen) { opened = chosen; });
        recent.refresh();
        EXPECT_EQ(recent.item(1)->text(), path) << length;
        recent.item(1)->trigger();
        EXPECT_EQ(opened, path) << length;
    }
}

// The first entry also fills the other three slots with not_used_text, so none of them reads as
// "<missing>" afterwards.
TEST_F(RecentFilesTest, AFreshFileGetsOneEntry) {
    EXPECT_TRUE(recent_files_menu_entries(settings).isEmpty());
    add_recent_file(settings, "/home/learner/my lab.prj");
    EXPECT_EQ(stored(), (QStringList{"/home/learner/my lab.prj", not_used_text, not_used_text, not_used_text}));
    EXPECT_EQ(recent_files_menu_entries(settings), QStringList{"/home/learner/my lab.prj"});
}

// Slot 2 is empty at the start, and after the move slot 3 reads not_used_text. "Not Used yet"
// moves from slot 3 to slot 4 and pushes d out, yet it is not shown in the menu.
TEST_F(RecentFilesTest, EmptyAndNotUsedSlots) {
    // An empty slot is skipped (nothing is written for it); "Not Used..." is moved like a path.
    store({a, "", "Not Used yet", d});
    add_recent_file(settings, "/labs/E.prj");
    EXPECT_EQ(stored(), (QStringList{"/labs/E.prj", a, not_used_text, "Not Used yet"}));
    EXPECT_EQ(recent_files_menu_entries(settings), (QStringList{"/labs/E.prj", a}));
}

// The other sections are written first, so that adding an entry has to work on a file that already
// has contents.
TEST_F(RecentFilesTest, KeepsTheRestOfTheSettingsFile) {
    write_private_profile_string("multimedia", "cd_drive", "/media/cdrom/", settings);
    write_private_profile_string("Message Section", "Message_Field_1", "Fetch", settings);
    add_recent_file(settings, a);
    EXPECT_EQ(get_private_profile_string("multimedia", "cd_drive", "", 255, settings), "/media/cdrom/");
    EXPECT_EQ(get_private_profile_string("Message Section", "Message_Field_1", "", 128, settings), "Fetch");
}

// Menu items follow the filled slots, not the slot numbers: with paths in slots 1 and 3, the
// second path is item 2. Item 0 is a separator and items 1 to 4 are for paths, all placed ahead of
// before_exit. With Printer Setup, that separator and Exit this makes the eight actions counted
// below.
TEST_F(RecentFilesTest, MenuShowsTheFilledSlotsAndOpensTheChosenOne) {
    QMenu file_menu;
    file_menu.addAction("&Printer Setup...");
    QAction* before_exit = file_menu.addSeparator();
    file_menu.addAction("&Exit");
    std::vector<QString> opened;
    RecentFilesMenu recent(&file_menu, before_exit, settings, [&](const QString& path) {
        opened.push_back(path);
        add_recent_file(settings, path);  // what opening a project does
    });
    store({a, not_used_text, "/labs/R&D.prj", not_used_text});
    // The slots were stored after the menu object was made, so they must be read in before the
    // items are checked.
    recent.refresh();

    const QList<QAction*> actions = file_menu.actions();
    ASSERT_EQ(actions.size(), 8);
    EXPECT_EQ(actions[1], recent.item(0));
    EXPECT_TRUE(recent.item(0)->isSeparator());
    EXPECT_EQ(actions[5], recent.item(4));
    EXPECT_EQ(actions[6], before_exit);
    EXPECT_EQ(file_menu.findChild<QAction*>("mnrecentfile2"), recent.item(2));
    EXPECT_TRUE(recent.item(1)->isVisible());
    EXPECT_EQ(recent.item(1)->text(), a);
    EXPECT_TRUE(recent.item(2)->isVisible());
    // Qt takes a single ampersand in a menu text as the mark of a shortcut key, so it is doubled
    // for display. The path handed to the callback below has just the one.
    EXPECT_EQ(recent.item(2)->text(), "/labs/R&&D.prj");
    EXPECT_FALSE(recent.item(3)->isVisible());
    EXPECT_FALSE(recent.item(3)->isEnabled());
    EXPECT_EQ(recent.item(3)->text(), "");

    recent.item(2)->trigger();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "/labs/R&D.prj");
    // Rebuilt after the opening: the chosen file heads the list.
    EXPECT_EQ(recent.path_of(1), "/labs/R&D.prj");
    // Choosing slot 3's path leaves it in slot 1 and a in slot 2. The test does not call refresh
    // again, so the new order comes from the triggering itself.
    EXPECT_EQ(recent.path_of(2), a);
    EXPECT_FALSE(recent.item(3)->isVisible());
}

// A project under any name the file system holds is listed: the settings file holds its
// bytes, the menu shows the path, choosing it opens that file, and moving down keeps it whole.
TEST_F(RecentFilesTest, APathBeyondAsciiIsListedAndOpens) {
    // The loop variable hides the path c declared at the top; a is still the path.
    for (const FileNameCase& c : file_name_cases) {
        QFile::remove(settings);
        const QString path = dir.filePath(c.name);
        QFile project(path);
        // The project is really created, because the path that the menu hands back is looked up on
        // disk below.
        ASSERT_TRUE(project.open(QIODevice::WriteOnly)) << c.why;
        project.close();
        add_recent_file(settings, path);
        QFile stored_file(settings);
        ASSERT_TRUE(stored_file.open(QIODevice::ReadOnly)) << c.why;
        EXPECT_TRUE(stored_file.readAll().contains(c.name.toUtf8())) << c.why;
        EXPECT_EQ(recent_files_menu_entries(settings), QStringList{path}) << c.why;

        QMenu file_menu;
        QAction* before_exit = file_menu.addSeparator();
        std::vector<QString> opened;
        RecentFilesMenu recent(&file_menu, before_exit, settings, [&](const QString& chosen) {
            opened.push_back(chosen);
        });
        recent.refresh();
        EXPECT_EQ(recent.item(1)->text(), path) << c.why;
        recent.item(1)->trigger();
        ASSERT_EQ(opened.size(), 1u) << c.why;
        EXPECT_EQ(opened[0], path) << c.why;
        EXPECT_TRUE(QFile::exists(opened[0])) << c.why;

        add_recent_file(settings, a);
        EXPECT_EQ(recent_files_menu_entries(settings), (QStringList{a, path})) << c.why;
        add_recent_file(settings, path);
        EXPECT_EQ(recent_files_menu_entries(settings), (QStringList{path, a})) << c.why;
    }
}

// An entry that is no UTF-8 name (the Latin-1 byte $E9) is moved down as the file holds it.
TEST_F(RecentFilesTest, AnEightBitByteIsMovedDownAsItStands) {
    // $E9 opens a three-byte sequence in UTF-8 and the full stop after it cannot continue one, so
    // the name cannot be decoded. It is written and checked as raw bytes, since a trip through a
    // decoded string would replace that byte.
    QFile file(settings);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Recent Files]\r\nRecentFile1=/r/caf\xE9.prj\r\n");
    // Closing flushes the text, so that add_recent_file finds the entry to move, and lets the same
    // object be opened again for reading.
    file.close();
    add_recent_file(settings, a);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("RecentFile2=/r/caf\xE9.prj\r\n"));
}

}  // namespace
}  // namespace ondrakite
