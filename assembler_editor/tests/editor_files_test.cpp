// New, Open, Save, Save As, Insert File and the two views.
#include "assembler_editor/tests/editor_fixture.h"

#include <QFileInfo>

#include "common/testing/special_files.h"

namespace ondrakite {
namespace {

using Files = testing::EditorTest;

TEST_F(Files, OpenLoadsTheFileAndDeletesItsOldListing) {
    const QString source = write("PROG.ASM", "  .ORG $4000\r\n  NOP\r\n");
    // Shares the source's base name, so it is the listing that belongs to PROG.ASM and would be
    // out of date.
    const QString old_listing = write("PROG.lst", "old");
    select(0, 0);
    open(source);
    EXPECT_EQ(text(), "  .ORG $4000\n  NOP\n");
    EXPECT_EQ(window->source_path(), source);
    // The extension is replaced whatever its case: .ASM becomes .lst.
    EXPECT_EQ(window->listing_path(), file("PROG.lst"));
    EXPECT_EQ(window->file_is_named(), 1);
    EXPECT_EQ(window->status_text(), "Open File:" + source);
    EXPECT_EQ(caret(), 0);
    EXPECT_FALSE(QFileInfo::exists(old_listing));
    ASSERT_EQ(dialogs.file_dialogs.size(), 1u);
    EXPECT_EQ(dialogs.file_dialogs[0].filter, "Assembler Files|*.asm|All files|*.*");
}

TEST_F(Files, OpeningAListingAsTheSourceKeepsIt) {
    const QString listing = write("prog.lst", "listing\r\n");
    // The listing's name derived from prog.lst is prog.lst itself, so deleting the old listing
    // would delete the file being opened.
    open(listing);
    EXPECT_TRUE(QFileInfo::exists(listing));
    EXPECT_EQ(text(), "listing\n");
}

TEST_F(Files, ACancelledOrFailedOpenChangesNothing) {
    const QString source = write("a.asm", "first\r\n");
    open(source);
    dialogs.cancel_file();
    window->Open_File();
    EXPECT_EQ(window->source_path(), source);
    // A cancel is silent; only the failed open below brings a message.
    EXPECT_TRUE(dialogs.message_boxes.empty());

    open(file("missing.asm"));
    EXPECT_EQ(window->source_path(), source);
    // The box keeps its text, so a failed open must not clear it before the file has proved
    // readable.
    EXPECT_EQ(text(), "first\n");
    ASSERT_EQ(dialogs.message_boxes.size(), 1u);
    EXPECT_EQ(dialogs.message_boxes[0].text, " I can not open the file :" + file("missing.asm"));
}

// A FIFO chosen in the dialog is never opened (the open would wait for a writer): Open and
// Insert File say they cannot open it and change nothing.
TEST_F(Files, AFifoIsNoFileToOpenOrInsert) {
    const QString source = write("a.asm", "first\r\n");
    open(source);
    const testing_support::FilledFifo fifo(file("pipe.asm").toStdString(), "  NOP\r\n");
    // Without a real FIFO the rest would only test a missing file.
    ASSERT_TRUE(fifo.ok());
    const QString pipe = QString::fromStdString(fifo.path());
    open(pipe);
    dialogs.answer_file(pipe);
    window->Insert_File();
    EXPECT_EQ(text(), "first\n");
    EXPECT_EQ(window->source_path(), source);
    // One message from Open and one from Insert File.
    ASSERT_EQ(dialogs.message_boxes.size(), 2u);
    for (const MessageBoxRequest& box : dialogs.message_boxes) EXPECT_EQ(box.text, " I can not open the file :" + pipe);
}

TEST_F(Files, SaveWritesCrLfInPlaceAndWaits) {
    // The file has bare LF ends; the save turns them all into CR LF, not just the break that was
    // added.
    const QString source = write("a.asm", "one\ntwo");
    open(source);
    box().moveCursor(QTextCursor::End);
    box().insertPlainText("\nthree");
    EXPECT_TRUE(window->Save_File());
    // No break is added after "three": a plain save keeps an unfinished last line, while an
    // assembly completes it.
    EXPECT_EQ(read(source), "one\r\ntwo\r\nthree");
    ASSERT_EQ(pauses.size(), 1u);
    EXPECT_EQ(pauses[0].milliseconds, 1000);
    EXPECT_EQ(pauses[0].status, "Save open file to the disc");
    EXPECT_EQ(window->status_text(), " ");
}

TEST_F(Files, SaveOfAnUntitledTextIsSaveAs) {
    box().setPlainText("  NOP");
    dialogs.cancel_file();
    // A cancel counts as success, so true does not mean that a file was written; file_is_named
    // tells the difference.
    EXPECT_TRUE(window->Save_File());
    EXPECT_EQ(window->file_is_named(), 0);
    EXPECT_EQ(window->status_text(), " ");
    // The wait belongs to a real save, so a cancelled one has none.
    EXPECT_TRUE(pauses.empty());

    dialogs.answer_file(file("named"));
    EXPECT_TRUE(window->Save_File());
    EXPECT_EQ(window->source_path(), file("named.asm"));  // the default extension
    EXPECT_EQ(window->listing_path(), file("named.lst"));
    EXPECT_EQ(window->file_is_named(), 1);
    EXPECT_EQ(read(file("named.asm")), "  NOP");
    ASSERT_EQ(pauses.size(), 1u);
    EXPECT_EQ(pauses[0].status, "Save File As:" + file("named.asm"));
    EXPECT_EQ(dialogs.file_dialogs.back().kind, FileDialogKind::save);
    EXPECT_TRUE(dialogs.file_dialogs.back().initial_name.isEmpty());
}

TEST_F(Files, AFailedSaveIsReported) {
    box().setPlainText("x");
    dialogs.answer_file(file("no/such/folder/x.asm"));
    // False is kept for a save that was tried and failed, which is what makes a caller stop.
    EXPECT_FALSE(window->Save_File_As());
    // The chosen name is not taken over when the write fails, so the text is still untitled.
    EXPECT_EQ(window->file_is_named(), 0);
    ASSERT_EQ(dialogs.message_boxes.size(), 1u);
    EXPECT_EQ(dialogs.message_boxes[0].text, " I can not save the file :" + file("no/such/folder/x.asm"));
}

TEST_F(Files, ListingAndSourceViews) {
    window->View_List_File();
    ASSERT_EQ(dialogs.message_boxes.size(), 1u);
    EXPECT_EQ(dialogs.message_boxes[0].text,
              " Listing file does not exist. To create a listing file you first have to assemble the source file.");
    window->View_source_file();
    ASSERT_EQ(dialogs.message_boxes.size(), 2u);
    EXPECT_EQ(dialogs.message_boxes[1].text, "You must first open the Source file using the Open command");
    EXPECT_EQ(dialogs.message_boxes[1].title, editor_caption);

    const QString source = write("p.asm", "source\r\n");
    open(source);
    // Changes the box but not the file, so a reload from disk would show.
    box().setPlainText("edited");
    window->View_source_file();  // no listing shown: the source stays as it is
    EXPECT_EQ(text(), "edited");
    EXPECT_EQ(window->source_path(), source);

    write("p.lst", "listing\r\n");
    window->View_List_File();
    // A second call while the listing is shown must not store the listing's own path as the source
    // to return to.
    window->View_List_File();
    EXPECT_EQ(text(), "listing\n");
    EXPECT_EQ(window->source_path(), file("p.lst"));
    EXPECT_EQ(window->saved_source_path(), source);
    window->View_source_file();
    // The way back reads the file, so it shows "source" and not the "edited" that stood in the
    // box.
    EXPECT_EQ(text(), "source\n");
    EXPECT_EQ(window->source_path(), source);
    // Emptied on return: a path here means that a listing is being shown.
    EXPECT_TRUE(window->saved_source_path().isEmpty());
}

TEST_F(Files, InsertFilePutsEveryLineWithItsBreakAtTheCaret) {
    box().setPlainText("head\ntail");
    select(5, 9);  // "tail"
    dialogs.answer_file(write("part.asm", "one\r\ntwo"));
    window->Insert_File();
    // The selected "tail" is replaced, and "two" gains a break that the inserted file did not
    // have.
    EXPECT_EQ(text(), "head\none\ntwo\n");
    EXPECT_EQ(caret(), static_cast<int>(text().size()));
    dialogs.cancel_file();
    window->Insert_File();
    EXPECT_EQ(text(), "head\none\ntwo\n");
}

TEST_F(Files, NewEmptiesTheTextAndForgetsTheFile) {
    open(write("a.asm", "text"));
    window->New_File();
    EXPECT_TRUE(text().isEmpty());
    EXPECT_TRUE(window->source_path().isEmpty());
    EXPECT_TRUE(window->listing_path().isEmpty());
    EXPECT_EQ(window->file_is_named(), 0);
    EXPECT_EQ(window->status_text(), " ");
    // New also restores the editor's starting font, so a font set for the old text does not carry
    // over.
    EXPECT_EQ(box().currentFont().family(), "Courier New");
    EXPECT_EQ(box().currentFont().pointSize(), 12);
}

// Every byte value but NUL, 16 to a line; CR and LF appear as the line ends.
QByteArray every_byte_value() {
    QByteArray bytes;
    int on_line = 0;
    // 253 values remain without CR and LF: fifteen full lines of 16 and a last one of 13, which
    // the final return closes. Since that line is not empty, the text ends in a single break.
    for (int value = 1; value <= 255; ++value) {
        if (value == '\r' || value == '\n') continue;
        bytes += static_cast<char>(value);
        if (++on_line == 16) {
            bytes += "\r\n";
            on_line = 0;
        }
    }
    return bytes + "\r\n";
}

using EightBitText = testing::EditorTest;

TEST_F(EightBitText, OpenAndSaveKeepEveryByte) {
    const QByteArray bytes = every_byte_value();
    const QString source = write("all.asm", bytes);
    open(source);
    // The test spells the character in UTF-8 as two bytes; the file holds the single byte $E9, so
    // reading it as UTF-8 would fail here.
    EXPECT_TRUE(text().contains(QString::fromUtf8("\xC3\xA9")));  // $E9 is one character, é
    EXPECT_TRUE(window->Save_File());
    // Byte $A0 is a no-break space, which QTextEdit::toPlainText() turns into an ordinary space; a
    // save built on that would fail here. The hex form makes the differing byte readable in a
    // failure.
    EXPECT_EQ(read(source).toHex(' '), bytes.toHex(' '));
}

TEST_F(EightBitText, InsertFileAndSaveAsKeepEveryByte) {
    const QByteArray bytes = every_byte_value();
    dialogs.answer_file(write("part.asm", bytes));
    // Insert File reads the bytes on a path of its own, so Open keeping them proves nothing for
    // it. The part ends with a break, so none is added and the two files can be equal.
    window->Insert_File();
    dialogs.answer_file(file("whole.asm"));
    EXPECT_TRUE(window->Save_File_As());
    EXPECT_EQ(read(file("whole.asm")).toHex(' '), bytes.toHex(' '));
}

}  // namespace
}  // namespace ondrakite
