// The character editor's window: its commands, files, questions and about box, and a glyph
// that reaches the workbench's character ROM.
#include "accessories/glyfora/char_editor_window.h"
#include "accessories/glyfora/tests/editor_pointer.h"
#include "common/char_rom_layout.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/scripted_dialogs.h"
#include "splash/testing/window_probe.h"
#include "workbench/char_rom/burnchar_window.h"
#include "workbench/main_window/main_window.h"
#include "workbench/main_window/workbench_state.h"
#include "workbench/testing/workbench_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <sstream>
#include <gtest/gtest.h>

namespace ondrakite {
namespace {

// The tests drive a real CharEditorWindow by command words and pointer presses, then check the
// editor's state, the files on disk and the dialogs that were asked for. Answers to dialogs are
// queued before the command that needs them, and the requests pile up in `dialogs` for the whole
// test, so indexes and counts run on from one command to the next. Drawn pixels sit in the edit
// grid until another character is chosen or the set is saved, which is why some tests choose a
// second character and others save directly.
const QString build_root = qEnvironmentVariable("ONDRAKITE_BUILD_ROOT");

// Members are built in the order declared, so the scripted dialogs exist before the window and
// outlive it on destruction; keep `window` last. A test gets its own temporary folder and a fresh
// window, already shown by the constructor body.
class CharEditorTest : public ::testing::Test {
protected:
    CharEditorTest() { window.show(); }

    // The pointer pressed over cell (column, row) of the edit area with `button`.
    void press_cell(int column, int row, Qt::MouseButton button = Qt::LeftButton) {
        press_glyph_cell(window, column, row, button);
    }
    // The helper sets the index and then emits `activated` itself, because QComboBox does not emit
    // that signal when the index is changed by code.
    void choose(int code) { choose_glyph(window, code); }
    // The file is opened without QIODevice::Text, so the CR LF pairs reach the split unchanged; in
    // text mode Qt would turn them into plain LF and the result would be a single line.
    QStringList lines_of(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromLatin1(file.readAll()).split("\r\n");
    }
    QString file(const char* name) const { return dir.filePath(name); }
    // Reads the menu action, not the editor's own flag, so a window that forgets to pass the flag
    // on to its menu fails here.
    bool paste_enabled() { return window.findChild<QAction*>("menu_PAST")->isEnabled(); }

    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    CharEditorWindow window{build_root};
};

TEST_F(CharEditorTest, StartsEmptyAtCodeZeroAndExitsWithoutAQuestion) {
    EXPECT_EQ(window.windowTitle(), "Character Editor");
    auto* chooser = window.findChild<QComboBox*>("Combo1");
    ASSERT_EQ(chooser->count(), 256);
    EXPECT_EQ(chooser->currentText(), "  $00");
    EXPECT_EQ(chooser->itemText(255), "  $FF");
    EXPECT_FALSE(paste_enabled());
    for (const char* key : {"OPEN", "SAVE", "EXIT", "CLEAR", "HELP"}) EXPECT_NE(window.findChild<QAction*>(key), nullptr);
    EXPECT_EQ(window.findChild<QAction*>("SAVE")->toolTip(), "Save as a JEDEC File");
    // An untouched set equals a value-initialised table, so the inverse images are not filled in
    // until a character is stored.
    EXPECT_EQ(window.editor().table(), GlyphTable{});
    window.run_char_editor_command("EXIT");
    EXPECT_TRUE(dialogs.message_boxes.empty());
    EXPECT_FALSE(window.isVisible());
}

// Compares the pixel just outside the middle of each edge with the bare ground six pixels to the
// left of the area. The parent is grabbed because geometry() is in the parent's coordinates and
// the frame lies outside the area itself. QRect::right() and bottom() are the last pixels inside,
// hence the + 1.
TEST_F(CharEditorTest, TheEditAreaIsClosedOnEverySide) {
    QWidget* area = window.findChild<QWidget*>("Pic_Edit");
    const QImage face = area->parentWidget()->grab().toImage();
    const QColor ground = face.pixelColor(area->x() - 6, area->y() + 4);
    const QRect cells = area->geometry();
    for (const QPoint& edge : {QPoint(cells.left() - 1, cells.center().y()), QPoint(cells.right() + 1, cells.center().y()),
                               QPoint(cells.center().x(), cells.top() - 1), QPoint(cells.center().x(), cells.bottom() + 1)})
        EXPECT_NE(face.pixelColor(edge), ground) << edge.x() << "," << edge.y();
}

TEST_F(CharEditorTest, AGlyphDrawnAndSavedIsWrittenWithItsInverse) {
    choose(0x41);
    press_cell(0, 0);
    // Moving to another character stores the grid into 0x41 and its inverse; the save then writes
    // 0x41 from the table and not from the grid.
    choose(0x42);
    dialogs.answer_file(file("set.jed"));
    window.run_char_editor_command("SAVE");
    ASSERT_EQ(dialogs.file_dialogs.size(), 1u);
    const FileDialogRequest& asked = dialogs.file_dialogs[0];
    EXPECT_EQ(asked.kind, FileDialogKind::save);
    EXPECT_EQ(asked.title, " Save As JEDEC file to disc");
    EXPECT_EQ(asked.filter, "JEDEC file(*.jed)|*.jed");
    // The mask leaves other flags free and requires just these two.
    EXPECT_EQ(asked.flags & (ofn::hide_read_only | ofn::overwrite_prompt), ofn::hide_read_only | ofn::overwrite_prompt);
    EXPECT_TRUE(asked.initial_name.isEmpty());
    EXPECT_FALSE(window.editor().modified());
    EXPECT_EQ(window.jedec_path(), file("set.jed"));

    const QStringList lines = lines_of(file("set.jed"));
    // The 512 blocks, for codes 0 to 0x1FF, take 16 lines each, 8,192 in all; one line stands
    // before them and one after.
    ASSERT_EQ(lines.size(), 8195);  // 8,194 lines and the empty text after the last CR LF
    // A block is a title line followed by 15 row values. For 0x41 the title is at index 1 + 16 *
    // 65 = 1041, and row r is at 1042 + r.
    const int block_41 = 1 + 16 * 0x41;
    EXPECT_EQ(lines[block_41], "Character Code 41");
    EXPECT_EQ(lines[block_41 + 1], " 1 ");
    EXPECT_EQ(lines[block_41 + 2], " 0 ");
    const int block_141 = 1 + 16 * 0x141;
    EXPECT_EQ(lines[block_141], "Character Code 141");
    // Column c is worth 1 << c, so the pressed cell (0, 0) makes row 0 equal to 1. The inverse
    // flips ten bits: 1023 - 1 = 1022, while an empty row becomes 1023.
    EXPECT_EQ(lines[block_141 + 1], " 1022 ");
    EXPECT_EQ(lines[block_141 + 15], " 1023 ");

    // A second save writes to the same file without asking.
    press_cell(5, 5);
    window.run_char_editor_command("SAVE");
    EXPECT_EQ(dialogs.file_dialogs.size(), 1u);
    // Row 5 is six lines below the title, and column 5 gives 1 << 5 = 32. Character 0x42 is still
    // the current one, so this also shows that saving stores the grid first.
    EXPECT_EQ(lines_of(file("set.jed"))[1 + 16 * 0x42 + 6], " 32 ");
}

TEST_F(CharEditorTest, PaintingCopyPasteAndInvertThroughTheWindow) {
    press_cell(2, 3);
    // The right button clears the cell that the left button has just set.
    press_cell(2, 3, Qt::RightButton);
    press_cell(4, 4);
    EXPECT_EQ(window.editor().grid()[3][2], 0);
    EXPECT_EQ(window.editor().grid()[4][4], 1);
    window.run_char_editor_command("COPY");
    EXPECT_TRUE(paste_enabled());
    window.run_char_editor_command("CLEAR");
    EXPECT_FALSE(paste_enabled());
    EXPECT_EQ(window.editor().grid()[4][4], 0);
    // This copy takes the cleared grid and replaces the first one, in which cell (4, 4) was 1. The
    // paste below must therefore bring back 0 over the inverted 1; a stale buffer would leave 1.
    window.run_char_editor_command("COPY");
    window.run_char_editor_command("INVERT");
    EXPECT_EQ(window.editor().grid()[4][4], 1);
    window.run_char_editor_command("PAST");
    EXPECT_EQ(window.editor().grid()[4][4], 0);
    // A paste uses up the permission to paste, as CLEAR did above, and another COPY is needed to
    // get it back.
    EXPECT_FALSE(paste_enabled());
    window.run_char_editor_command("HELP");
    window.run_char_editor_command("HELP_CONTEXT");
    EXPECT_TRUE(dialogs.message_boxes.empty());
}

TEST_F(CharEditorTest, ACancelledOrFailedSaveKeepsTheWorkOpen) {
    press_cell(1, 1);
    dialogs.cancel_file();
    window.run_char_editor_command("SAVE");
    EXPECT_TRUE(window.editor().modified());

    // Exit asks; Yes with a cancelled Save dialog stays open.
    dialogs.answer_message_box(id_yes);
    dialogs.cancel_file();
    window.run_char_editor_command("EXIT");
    ASSERT_EQ(dialogs.message_boxes.size(), 1u);
    EXPECT_EQ(dialogs.message_boxes[0].text, "Do you want to save your data before you exit.");
    EXPECT_EQ(dialogs.message_boxes[0].title, "ROM Character Generator");
    // The second button of a yes/no box is No, so a bare Enter on this question does not start a
    // save.
    EXPECT_EQ(dialogs.message_boxes[0].style, mb::yes_no | mb::critical | mb::default_button2);
    EXPECT_TRUE(window.isVisible());

    // A file that cannot be written is reported and the set stays unsaved.
    dialogs.answer_file(dir.filePath("no/such/folder/set.jed"));
    window.run_char_editor_command("SAVE_AS");
    ASSERT_EQ(dialogs.message_boxes.size(), 2u);
    EXPECT_TRUE(dialogs.message_boxes[1].text.contains("no/such/folder/set.jed"));
    EXPECT_TRUE(window.editor().modified());
    EXPECT_TRUE(window.jedec_path().isEmpty());

    // New: Yes with a failed save keeps the work; No clears it.
    dialogs.answer_message_box(id_yes);
    dialogs.cancel_file();
    window.run_char_editor_command("NEW");
    EXPECT_EQ(dialogs.message_boxes[2].text, "I am about to open a new file. Do you want to save any existing data?");
    EXPECT_EQ(dialogs.message_boxes[2].title, "Character Editor");
    EXPECT_EQ(window.editor().grid()[1][1], 1);
    dialogs.answer_message_box(id_no);
    window.run_char_editor_command("NEW");
    EXPECT_EQ(window.editor().grid()[1][1], 0);
    EXPECT_FALSE(window.editor().modified());

    // With nothing to save, New and the close box ask nothing.
    window.run_char_editor_command("NEW");
    // The four boxes are the exit question, the write error and the two New questions; the last
    // New adds none because clearing the set counts as saved.
    EXPECT_EQ(dialogs.message_boxes.size(), 4u);
}

TEST_F(CharEditorTest, NewForgetsTheFileAndTheCloseBoxGoesThroughExit) {
    press_cell(0, 0);
    dialogs.answer_file(file("first.jed"));
    window.run_char_editor_command("SAVE");
    // The set was just saved, so New asks nothing; the single message box counted below belongs to
    // the close. If New kept the path, the close would write to first.jed without showing a second
    // file dialog.
    window.run_char_editor_command("NEW");
    EXPECT_TRUE(window.jedec_path().isEmpty());
    press_cell(0, 0);
    dialogs.answer_message_box(id_yes);
    dialogs.answer_file(file("second.jed"));
    window.close();
    ASSERT_EQ(dialogs.file_dialogs.size(), 2u) << "the first save after New asks for a name";
    EXPECT_EQ(dialogs.message_boxes.size(), 1u);
    EXPECT_TRUE(QFile::exists(file("second.jed")));
    EXPECT_FALSE(window.isVisible());
}

TEST_F(CharEditorTest, OpenAsksAboutUnsavedWorkAndReadsOnlyAGlyphFile) {
    GlyphTable table{};
    // The value 3 sets columns 0 and 1 of row 0 in character 0, the current one, so the load can
    // be seen in the grid. The 512 below is column 9 of row 2.
    table[0][0] = 3;
    table[0x41][2] = 512;
    ASSERT_TRUE(write_jedec_file(file("good.jed").toStdString(), table));
    QFile bad(file("bad.jed"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("SOME OTHER FILE Version 2\r\n 1 \r\n");
    bad.close();

    // Leaves unsaved work at a cell the file has empty, so a 0 there after the load shows that the
    // grid was replaced and not merged.
    press_cell(9, 0);
    dialogs.answer_message_box(id_no);
    dialogs.answer_file(file("good.jed"));
    window.run_char_editor_command("OPEN");
    ASSERT_EQ(dialogs.message_boxes.size(), 1u);
    EXPECT_EQ(dialogs.message_boxes[0].text, "I am about to open a new file. Do you want to save any existing data?");
    EXPECT_EQ(dialogs.file_dialogs[0].title, " Load JEDEC file from disc");
    EXPECT_EQ(dialogs.file_dialogs[0].kind, FileDialogKind::open);
    EXPECT_TRUE(dialogs.file_dialogs[0].initial_name.isEmpty());
    EXPECT_EQ(window.editor().table(), table);
    EXPECT_EQ(window.editor().grid()[0][0], 1) << "the current character shows from the file";
    EXPECT_EQ(window.editor().grid()[0][9], 0);
    EXPECT_EQ(window.jedec_path(), file("good.jed"));
    EXPECT_FALSE(window.editor().modified());

    dialogs.answer_file(file("bad.jed"));
    window.run_char_editor_command("OPEN");
    // Only the error is added: the set was unmodified after the good load, so this OPEN goes to
    // the file dialog without a question.
    ASSERT_EQ(dialogs.message_boxes.size(), 2u);
    EXPECT_TRUE(dialogs.message_boxes[1].text.contains("bad.jed"));
    EXPECT_EQ(window.editor().table(), table);
    EXPECT_EQ(window.jedec_path(), file("good.jed")) << "the old file name is kept";

    // A file cut short and a folder are refused the same way.
    QFile cut(file("cut.jed"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    std::ostringstream whole;
    write_jedec(whole, GlyphTable{});
    // The first 2,000 bytes have a correct beginning, so the refusal has to come from the missing
    // rest and not from the header.
    cut.write(QByteArray::fromStdString(whole.str()).left(2000));
    cut.close();
    QDir().mkpath(file("folder.jed"));
    for (const char* name : {"cut.jed", "folder.jed"}) {
        dialogs.answer_file(file(name));
        window.run_char_editor_command("OPEN");
        EXPECT_TRUE(dialogs.message_boxes.back().text.contains(name)) << name;
        EXPECT_EQ(window.editor().table(), table) << name;
        EXPECT_EQ(window.jedec_path(), file("good.jed")) << name;
    }
    EXPECT_EQ(dialogs.message_boxes.size(), 4u);

    dialogs.cancel_file();
    window.run_char_editor_command("OPEN");
    EXPECT_EQ(window.editor().table(), table);
    // Cancelling the dialog keeps the glyphs but drops the file name, unlike a failed read, which
    // keeps both. The next SAVE then asks for a name.
    EXPECT_TRUE(window.jedec_path().isEmpty());
}

TEST_F(CharEditorTest, AboutShowsTheCharacterEditorsBox) {
    QString caption;
    // The probe has to be in place before the command runs, since it is what closes the box. It
    // returns false until the box is visible, and the caption is read before the click that
    // dismisses it.
    testing::WindowProbe probe("ABOUT", [&](QWidget& about) {
        if (!about.isVisible()) return false;
        caption = about.windowTitle();
        about.findChild<QPushButton*>("Command1")->click();
        return true;
    });
    window.run_char_editor_command("HELP_ABOUT");
    EXPECT_TRUE(probe.done());
    EXPECT_EQ(caption, "About Ondrakite Character Editor");
}

TEST_F(CharEditorTest, AGlyphDrawnAndSavedShowsInTheBurnedCharacterRom) {
    choose(0x5A);
    press_cell(0, 0);
    // Two opposite corners are inked, so a glyph shifted or cut off at either end of its 10 x 15
    // cell would fail the comparison.
    press_cell(9, 14);
    dialogs.answer_file(file("mine.jed"));
    window.run_char_editor_command("SAVE");

    InstallRootFixture install;
    WorkbenchState state;
    state.folders = install_folders_of(install.root);
    MainWindow main_window;
    // The same file is answered twice: first as the editor's save target, and here as the burner's
    // input.
    dialogs.answer_file(file("mine.jed"));
    BurnCharWindow* burner = open_burnchar(main_window, state);
    ASSERT_TRUE(burner->burn());
    const QImage rom(burner->output_path());
    ASSERT_EQ(rom.size(), QSize(640, 125));
    const int x = glyph_cell_x(0x5A);
    const int y = glyph_cell_y(0x5A);
    for (int r = 0; r < glyph_row_count; ++r)
        for (int c = 0; c < glyph_column_count; ++c) {
            const bool ink = (r == 0 && c == 0) || (r == 14 && c == 9);
            EXPECT_EQ(qGray(rom.pixel(x + c, y + r)) < 128, ink) << r << "," << c;
            // The inverse image sits 0x100 codes higher, at 0x15A, and must be dark exactly where
            // the normal glyph is light.
            EXPECT_EQ(qGray(rom.pixel(glyph_cell_x(0x15A) + c, glyph_cell_y(0x15A) + r)) < 128, !ink);
        }
}

}  // namespace
}  // namespace ondrakite
