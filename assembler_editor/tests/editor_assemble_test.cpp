// Assemble through the built assembler library.
#include "assembler_editor/tests/editor_fixture.h"

#include <QFileInfo>
#include <QLabel>

#include "platform/testing/painted_texts.h"

namespace ondrakite {
namespace {

using Assembling = testing::EditorTest;

// The last line has no break on purpose: the first test below follows the break that an assembly
// adds to it.
constexpr char program[] = "  .ORG $4000\r\nstart: LDA #5\r\n  STA $4100\r\n  .END start";

TEST_F(Assembling, ASavedSourceIsSavedAssembledAndItsListingOffered) {
    const QString source = write("prog.asm", program);
    open(source);
    // Drops the waits recorded so far, so that the two counted next both come from Assemble.
    pauses.clear();
    window->Assemble();
    ASSERT_EQ(pauses.size(), 2u);
    EXPECT_EQ(pauses[0].status, "I am assembling your source file....");
    // A named source is written back to disk as part of Assemble, after the first wait has begun.
    EXPECT_EQ(pauses[1].status, "Save open file to the disc");
    EXPECT_EQ(window->status_text(), " Your File was assembled without error!");
    EXPECT_EQ(beeps, 0);
    EXPECT_TRUE(window->view_listing_item().isEnabled());
    EXPECT_TRUE(QFileInfo::exists(file("prog.ram")));
    EXPECT_TRUE(QFileInfo::exists(file("prog.lst")));
    // The text gains its last line break in the box; the file only at the next save.
    EXPECT_TRUE(text().endsWith(".END start\n"));
    EXPECT_EQ(read(source), QByteArray(program));
    window->Assemble();
    // The second run saves what the first one left in the box, so the added break reaches the file
    // as CR LF.
    EXPECT_EQ(read(source), QByteArray(program) + "\r\n");
    // Three breaks in the source and the one added make 4; the second run must not add a fifth.
    EXPECT_EQ(text().count('\n'), 4);
}

TEST_F(Assembling, AnErrorIsReportedAndTheCaretGoesToItsLine) {
    open(write("bad.asm", "  .ORG $4000\n\n  NOP\n# four\n  STA #5\n  .END\n"));
    window->Assemble();
    EXPECT_EQ(window->status_text(),
              "ASSEMBLER ERROR : on line : 5 This instruction doesn't support this addressing mode");
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(caret_line(), 5);
    EXPECT_EQ(caret(), static_cast<int>(text().indexOf("  STA")));
    EXPECT_TRUE(window->view_listing_item().isEnabled());  // the listing is written all the same
    // A failed assembly leaves a listing but no .ram file, so the two files must be checked apart.
    EXPECT_FALSE(QFileInfo::exists(file("bad.ram")));

    window->View_List_File();
    EXPECT_TRUE(text().contains("*** ERROR 17 on line 5"));
    // Assembling while the listing is shown assembles the source.
    window->Assemble();
    // The path is the source's again, so the listing's text was neither assembled nor left as the
    // current file.
    EXPECT_EQ(window->source_path(), file("bad.asm"));
    EXPECT_TRUE(text().startsWith("  .ORG $4000"));
    EXPECT_EQ(caret_line(), 5);
}

TEST_F(Assembling, AListingWhoseSourceIsGoneIsNotAssembled) {
    open(write("gone.asm", program));
    window->Assemble();
    window->View_List_File();
    // Read while the source still exists, to compare with the listing after the refused assembly.
    const QByteArray listing = read(file("gone.lst"));
    QFile::remove(file("gone.asm"));
    window->Assemble();
    ASSERT_EQ(dialogs.message_boxes.size(), 1u);
    EXPECT_EQ(dialogs.message_boxes[0].text, " I can not open the file :" + file("gone.asm"));
    EXPECT_EQ(read(file("gone.lst")), listing);
    // The box still held the listing's text at that moment; saving it under the source's name
    // would have created this file anew.
    EXPECT_FALSE(QFileInfo::exists(file("gone.asm")));
    EXPECT_EQ(window->status_text(), " ");
}

TEST_F(Assembling, AnErrorOnLineOneLeavesTheCaretAtTheStart) {
    open(write("one.asm", "  FOO\r\n  .END\r\n"));
    // Starts the caret at the far end, so that 0 can only come from Assemble moving it.
    box().moveCursor(QTextCursor::End);
    window->Assemble();
    EXPECT_EQ(caret(), 0);
    EXPECT_TRUE(window->status_text().endsWith(" on line : 1 Something's wrong with this statement (but I don't know what)"));
}

TEST_F(Assembling, AnUntitledTextIsSavedFirst) {
    // No file is open here, so Assemble has to go through the save dialog, whose answer must be
    // queued before the call.
    box().setPlainText("  .ORG $4000\n  NOP\n  .END");
    dialogs.answer_file(file("fresh.asm"));
    window->Assemble();
    EXPECT_EQ(beeps, 1);
    ASSERT_GE(pauses.size(), 2u);
    EXPECT_EQ(pauses[1].status, "Save File As:" + file("fresh.asm"));
    // This road writes "file" in lower case, where the road for a named source writes "File"; the
    // tests hold both spellings.
    EXPECT_EQ(window->status_text(), " Your file was assembled without error!");
    EXPECT_TRUE(QFileInfo::exists(file("fresh.ram")));
    EXPECT_TRUE(window->view_listing_item().isEnabled());
}

// A listing shown before New belongs to no text any more: the new text takes the untitled road.
TEST_F(Assembling, AnUntitledTextAfterTheListingIsSavedAndAssembled) {
    open(write("prog.asm", program));
    window->Assemble();
    window->View_List_File();
    window->New_File();
    box().setPlainText("  .ORG $4000\n  NOP\n  .END");
    // Counts only the beep of the last Assemble, not those of the steps before it.
    beeps = 0;
    dialogs.answer_file(file("next.asm"));
    window->Assemble();
    EXPECT_TRUE(dialogs.message_boxes.empty());
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(window->source_path(), file("next.asm"));
    EXPECT_EQ(window->status_text(), " Your file was assembled without error!");
    EXPECT_TRUE(QFileInfo::exists(file("next.ram")));
    // The name came from a save dialog, not from the source remembered while the listing was
    // shown.
    EXPECT_EQ(dialogs.file_dialogs.back().kind, FileDialogKind::save);
}

TEST_F(Assembling, ACancelledSaveAssemblesNothing) {
    box().setPlainText("  NOP");
    dialogs.cancel_file();
    window->Assemble();
    EXPECT_EQ(window->status_text(), "ASSEMBLER ERROR : on line : 0 I can't open the input file");
    // One beep for the untitled text, as in the tests above, and one for the assembler's error.
    EXPECT_EQ(beeps, 2);
    EXPECT_FALSE(window->view_listing_item().isEnabled());
}

TEST_F(Assembling, AFailedSaveStopsTheAssembly) {
    box().setPlainText("  NOP");
    dialogs.answer_file(file("no/such/folder/x.asm"));
    window->Assemble();
    ASSERT_EQ(dialogs.message_boxes.size(), 1u);
    // Unlike after a cancel, no assembler error follows: the message box about the save is the
    // only report.
    EXPECT_EQ(window->status_text(), " ");
    EXPECT_EQ(window->source_path(), "");
}

// The real waits: the status line is painted with each wait's text while it lasts.
TEST_F(Assembling, TheWaitsShowTheirStatusTexts) {
    EditorSetup setup = setup_with(testing::build_root() + "/bin");
    // The fixture's recorded pause returns without painting; the real one lets the label be drawn
    // while it lasts.
    setup.pause = default_editor_setup().pause;
    window = std::make_unique<Form1>(setup);
    window->show();
    open(write("prog.asm", program));
    auto* status = window->findChild<QLabel*>("status_text");
    ASSERT_NE(status, nullptr);
    // Has to watch the label before Assemble starts, since each text is replaced by the next.
    testing_support::PaintedTexts painted(*status);
    window->Assemble();
    EXPECT_TRUE(painted.painted("I am assembling your source file...."));
    EXPECT_TRUE(painted.painted("Save open file to the disc"));
}

TEST_F(Assembling, AMissingLibraryIsNamed) {
    QTemporaryDir empty;
    // A second window whose program folder is empty, so that the library's path in the message can
    // be foretold.
    window = std::make_unique<Form1>(setup_with(empty.path()));
    open(write("p.asm", program));
    window->Assemble();
    ASSERT_EQ(dialogs.message_boxes.size(), 1u);
    EXPECT_EQ(dialogs.message_boxes[0].text, " I can not find the assembler library :" + empty.path() + "/asm.so");
    // The assembly stops before a listing is written.
    EXPECT_FALSE(QFileInfo::exists(file("p.lst")));
}

}  // namespace
}  // namespace ondrakite
