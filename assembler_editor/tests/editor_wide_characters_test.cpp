// A source file holds one byte a character. Before a save puts "?" in place of characters
// beyond 8 bits, the editor asks, whichever command saves.
#include "assembler_editor/tests/editor_fixture.h"

#include <QFileInfo>

#include "platform/message_box.h"

namespace ondrakite {
namespace {

constexpr char wide_title[] = "Characters beyond 8 bits";
// The second of the two buttons, Cancel, is the default, so a bare Enter on this box writes
// nothing.
constexpr int wide_style = mb::ok_cancel | mb::exclamation | mb::default_button2;

class WideCharacters : public testing::EditorTest {
protected:
    WideCharacters() { window->show(); }

    // The text typed after the first line, and what a save writes of it.
    static QString typed() { return QString::fromUtf8("# price \u20AC5 \u0101 \u03A9\n"); }
    // Each of the three wide characters in typed() becomes one "?", the plain text around them is
    // kept, and the line feed goes to disk as CR LF.
    static constexpr char written_line[] = "# price ?5 ? ?\r\n";

    // Each value is one way for the user to reach a save. The three question roads save only
    // because the changed text is asked about first and the answer is Yes.
    enum class Road { save, save_as, save_untitled, new_question, open_question, exit_question, assemble };
    struct RoadCase {
        Road road;
        const char* what;
        bool named;    // the text has its file, prog.asm, before the command
        bool asks_first;  // the save question comes before
    };
    static constexpr RoadCase roads[] = {
        {Road::save, "Save", true, false},
        {Road::save_as, "Save As", true, false},
        {Road::save_untitled, "Save of an untitled text", false, false},
        {Road::new_question, "New's question", true, true},
        {Road::open_question, "Open's question", true, true},
        {Road::exit_question, "Exit's question", true, true},
        {Road::assemble, "Assemble", true, false},
    };

    // A fresh window whose text holds the characters: a named one, or an untitled one that
    // Save As will name `as`.
    QString start(bool named) {
        // Each case gets its own window, so neither the name nor the changed state of the previous
        // case's text carries over.
        window = std::make_unique<Form1>(setup_with(testing::build_root() + "/bin"));
        window->show();
        const QString source = file("prog.asm");
        // An earlier case may have saved prog.asm. Without the removal, the untitled case could
        // not show whether its own save made the file.
        QFile::remove(source);
        if (named) open(write("prog.asm", "  .ORG $4000\r\n"));
        box().moveCursor(QTextCursor::End);
        if (!named) box().insertPlainText("  .ORG $4000\n");
        box().insertPlainText(typed());
        // The recorded boxes outlive the window, so they are cleared here to let a test count only
        // what its own command shows.
        dialogs.message_boxes.clear();
        return source;
    }

    // Runs the command; true when it went on past the save. Open's file is answered only
    // where its dialog is to come.
    bool run(Road road, int wide_answer) {
        // Answers are readied before the command, in the order the boxes will ask for them: Yes to
        // the save question where there is one, then the answer about the wide characters.
        switch (road) {
            case Road::save_as:
            case Road::save_untitled: dialogs.answer_file(file("prog.asm")); break;
            case Road::new_question:
            case Road::open_question:
            case Road::exit_question: dialogs.answer_message_box(id_yes); break;
            default: break;
        }
        dialogs.answer_message_box(wide_answer);
        switch (road) {
            case Road::save: return window->Save_File();
            case Road::save_as: return window->Save_File_As();
            case Road::save_untitled: return window->Save_File();
            case Road::new_question: window->New_File(); return text().isEmpty();
            case Road::open_question:
                // After Cancel the command stops before its file dialog, so an answer given then
                // would be left over for a later dialog.
                if (wide_answer == id_ok) dialogs.answer_file(write("other.asm", "other\r\n"));
                window->Open_File();
                return text() == "other\n";
            case Road::exit_question: return window->close();
            // Assemble is judged by its listing. start() does not remove prog.lst, so this tells
            // something only while a test runs Assemble once.
            case Road::assemble: window->Assemble(); return QFileInfo::exists(file("prog.lst"));
        }
        return false;
    }

    // Finds the box by its title, because the save question may stand before it in the list. The
    // result points into dialogs.message_boxes and must not be used after that list is cleared; it
    // is null when the box was not shown.
    const MessageBoxRequest* wide_box() const {
        for (const MessageBoxRequest& box : dialogs.message_boxes)
            if (box.title == wide_title) return &box;
        return nullptr;
    }
};

TEST_F(WideCharacters, OkSavesQuestionMarksAndTheWindowShowsThem) {
    for (const RoadCase& road : roads) {
        const QString source = start(road.named);
        EXPECT_TRUE(run(road.road, id_ok)) << road.what;
        const MessageBoxRequest* asked = wide_box();
        ASSERT_NE(asked, nullptr) << road.what;
        // New, Open and Exit show two boxes, the save question and then this one; the other roads
        // show only this one.
        EXPECT_EQ(dialogs.message_boxes.size(), road.asks_first ? 2u : 1u) << road.what;
        EXPECT_EQ(asked->style, wide_style) << road.what;
        EXPECT_TRUE(asked->text.contains(QString::fromUtf8("\"\u20AC\" (U+20AC) on line 2"))) << road.what;
        EXPECT_EQ(read(source), QByteArray("  .ORG $4000\r\n") + written_line) << road.what;
        // On the remaining roads the text has been replaced or the window closed by now, so only
        // the file can be checked. Here the box must match what was written, or the user would go
        // on editing characters that the file no longer holds.
        if (road.road == Road::save || road.road == Road::save_as || road.road == Road::save_untitled ||
            road.road == Road::assemble) {
            EXPECT_EQ(text(), "  .ORG $4000\n# price ?5 ? ?\n") << road.what;
            EXPECT_FALSE(box().document()->isModified()) << road.what;
        }
    }
}

TEST_F(WideCharacters, CancelWritesNothingAndTheTextStaysChanged) {
    for (const RoadCase& road : roads) {
        const QString source = start(road.named);
        const QByteArray before = read(source);
        EXPECT_FALSE(run(road.road, id_cancel)) << road.what;
        EXPECT_NE(wide_box(), nullptr) << road.what;
        EXPECT_EQ(read(source), before) << road.what;
        // A named source is still there as it was opened, while the untitled text must not have
        // left even an empty file behind.
        EXPECT_EQ(QFileInfo::exists(source), road.named) << road.what;
        EXPECT_EQ(text(), "  .ORG $4000\n" + typed()) << road.what;
        EXPECT_TRUE(box().document()->isModified()) << road.what;
        // The untitled case had prog.asm readied as its file dialog's answer, yet a cancelled save
        // must not give the text that name.
        EXPECT_EQ(window->file_is_named(), road.named ? 1 : 0) << road.what;
        EXPECT_FALSE(QFileInfo::exists(file("prog.lst"))) << road.what;
        EXPECT_TRUE(window->isVisible()) << road.what;
    }
}

// The save waits as it always does only when it writes.
TEST_F(WideCharacters, ACancelledSaveNeitherWaitsNorSaysItSaved) {
    start(true);
    // Drops any pause recorded while the window was set up, so that the check below sees only
    // those of the save.
    pauses.clear();
    dialogs.answer_message_box(id_cancel);
    EXPECT_FALSE(window->Save_File());
    EXPECT_TRUE(pauses.empty());
}

TEST_F(WideCharacters, TheBoxNamesTheFirstCharacterItsLineAndHowManyThereAre) {
    struct Case {
        const char* text;  // UTF-8
        const char* named;
    };
    const Case cases[] = {
        {"  NOP\n  NOP \xE2\x82\xAC\n", "Line 2 holds \"\xE2\x82\xAC\" (U+20AC), a character that does not fit in 8 bits."},
        {"\xF0\x9F\x98\x80 and \xC4\x81\n",
         "Your text holds 2 characters that do not fit in 8 bits; the first is \"\xF0\x9F\x98\x80\" (U+1F600) on line 1."},
        {"\n\n\n# \xCE\xA9\xCE\xA9\xCE\xA9",
         "Your text holds 3 characters that do not fit in 8 bits; the first is \"\xCE\xA9\" (U+03A9) on line 4."},
    };
    for (const Case& c : cases) {
        start(false);
        // Replaces everything start() typed; its three wide characters would otherwise be counted
        // as well.
        box().setPlainText(QString::fromUtf8(c.text));
        dialogs.answer_file(file("prog.asm"));
        dialogs.answer_message_box(id_cancel);
        window->Save_File_As();
        const MessageBoxRequest* asked = wide_box();
        ASSERT_NE(asked, nullptr) << c.text;
        EXPECT_TRUE(asked->text.startsWith(QString::fromUtf8(c.named))) << asked->text.toStdString();
    }
    // Nothing clears the boxes after the last round of the loop, so this is the third case's box,
    // now compared in full where the loop checked only its beginning.
    EXPECT_EQ(wide_box()->text,
              QString::fromUtf8("Your text holds 3 characters that do not fit in 8 bits; the first is \"\u03A9\" "
                                "(U+03A9) on line 4. A source file has one byte for each character, so I can only "
                                "save them as \"?\".\n\nClick OK to save with \"?\" in their place, or Cancel to "
                                "save nothing."));
}

// A character beyond the 16-bit range is one character: one "?", in the file and the window.
TEST_F(WideCharacters, ACharacterOfTwoUnitsBecomesOneQuestionMark) {
    start(false);
    box().setPlainText(QString::fromUtf8("x\xF0\x9F\x98\x80y"));
    box().moveCursor(QTextCursor::End);
    dialogs.answer_file(file("prog.asm"));
    dialogs.answer_message_box(id_ok);
    EXPECT_TRUE(window->Save_File_As());
    EXPECT_EQ(read(file("prog.asm")), "x?y");
    EXPECT_EQ(text(), "x?y");
    // Positions in the box count UTF-16 units: the end was 4 while the emoji took two of them, and
    // is 3 once a single "?" stands there.
    EXPECT_EQ(caret(), 3);  // the caret stays where it was, at the end
}

TEST_F(WideCharacters, AnEightBitTextSavesWithNoBox) {
    start(true);
    // 0xFF is the highest value that fits. 0xA0, the no-break space, is here because
    // QTextDocument::toPlainText() turns it into an ordinary space, so a save built on that call
    // would change the byte.
    box().setPlainText(QString::fromLatin1("caf\xE9 \xA0\xFF\n"));
    EXPECT_TRUE(window->Save_File());
    EXPECT_EQ(read(file("prog.asm")), "caf\xE9 \xA0\xFF\r\n");
    EXPECT_TRUE(dialogs.message_boxes.empty());
}

}  // namespace
}  // namespace ondrakite
