// New, Open, View Listing, Exit and the close box ask before they drop a text changed since it
// was last opened, saved or cleared.
#include "assembler_editor/tests/editor_fixture.h"

#include "platform/message_box.h"

namespace ondrakite {
namespace {

constexpr char asked_on_new[] = "I am about to open a new file. Do you want to save your source file first?";
constexpr char asked_on_exit[] = "Do you want to save your source file before you exit?";
constexpr int question_style = mb::yes_no_cancel | mb::question;

class SaveQuestion : public testing::EditorTest {
protected:
    SaveQuestion() { window->show(); }

    enum class Command { new_menu, new_toolbar, open, exit };
    struct Road {
        Command command;
        const char* question;
    };
    static constexpr Road roads[] = {
        {Command::new_menu, asked_on_new},
        {Command::new_toolbar, asked_on_new},
        {Command::open, asked_on_new},
        {Command::exit, asked_on_exit},
    };

    struct Answer {
        int button;
        bool saved;
        bool went_on;
    };
    static constexpr Answer answers[] = {{id_yes, true, true}, {id_no, false, true}, {id_cancel, false, false}};

    // Runs the command; true when it went on (the text replaced or the window closed). Open's
    // file is answered only where its dialog is to come, after the question.
    bool run(Command command, bool open_dialog_follows = true) {
        switch (command) {
            case Command::new_menu: window->New_File(); return text().isEmpty();
            case Command::new_toolbar: window->toolbar_clicked("New"); return text().isEmpty();
            case Command::open:
                if (open_dialog_follows) dialogs.answer_file(write("other.asm", "other\r\n"));
                window->Open_File();
                return text() == "other\n";
            case Command::exit: return window->close();
        }
        return false;
    }

    // A fresh window with a named source whose text was then changed.
    QString changed_source() {
        window = std::make_unique<Form1>(setup_with(testing::build_root() + "/bin"));
        window->show();
        const QString source = write("prog.asm", "old\r\n");
        open(source);
        box().moveCursor(QTextCursor::End);
        box().insertPlainText("new\n");
        dialogs.message_boxes.clear();
        return source;
    }
};

TEST_F(SaveQuestion, AChangedTextIsAskedAboutAndTheAnswerTaken) {
    for (const Road& road : roads) {
        for (const Answer& answer : answers) {
            const QString source = changed_source();
            dialogs.answer_message_box(answer.button);
            const std::string where =
                std::to_string(static_cast<int>(road.command)) + "/" + std::to_string(answer.button);
            EXPECT_EQ(run(road.command, answer.went_on), answer.went_on) << where;
            ASSERT_EQ(dialogs.message_boxes.size(), 1u) << where;
            EXPECT_EQ(dialogs.message_boxes[0].text, road.question) << where;
            EXPECT_EQ(dialogs.message_boxes[0].title, editor_caption);
            EXPECT_EQ(dialogs.message_boxes[0].style, question_style);
            EXPECT_EQ(read(source), answer.saved ? "old\r\nnew\r\n" : "old\r\n") << where;
            if (!answer.went_on) {
                EXPECT_EQ(text(), "old\nnew\n") << where;
            }
        }
    }
}

TEST_F(SaveQuestion, AnUnchangedTextIsNeverAskedAbout) {
    for (const Road& road : roads) {
        window = std::make_unique<Form1>(setup_with(testing::build_root() + "/bin"));
        window->show();
        EXPECT_TRUE(run(road.command));  // the empty text at start
        window->show();
        open(write("a.asm", "  NOP"));
        EXPECT_TRUE(run(road.command));  // just opened
        window->show();
        open(write("a.asm", "  NOP"));
        box().insertPlainText("  .ORG $4000\n");
        EXPECT_TRUE(window->Save_File());  // saved: unchanged again
        window->Assemble();                // the last line break it adds is no change of the user's
        EXPECT_TRUE(text().endsWith("NOP\n"));
        EXPECT_TRUE(run(road.command));
    }
    EXPECT_TRUE(dialogs.message_boxes.empty());
}

TEST_F(SaveQuestion, YesOnAnUntitledTextGoesOnOnlyWhenSaveAsSaved) {
    for (const Road& road : roads) {
        window = std::make_unique<Form1>(setup_with(testing::build_root() + "/bin"));
        window->show();
        box().insertPlainText("  NOP");
        dialogs.answer_message_box(id_yes);
        dialogs.cancel_file();
        EXPECT_FALSE(run(road.command, false));
        EXPECT_EQ(text(), "  NOP");

        dialogs.answer_message_box(id_yes);
        dialogs.answer_file(file("no/such/folder/x.asm"));  // the save fails
        EXPECT_FALSE(run(road.command, false));

        dialogs.answer_message_box(id_yes);
        dialogs.answer_file(file("kept.asm"));
        EXPECT_TRUE(run(road.command));
        EXPECT_EQ(read(file("kept.asm")), "  NOP");
        QFile::remove(file("kept.asm"));
    }
}

// The listing replaces the box as Open does, and View Source then reads the source from disk:
// an edit made after the last Assemble would be gone without the question.
TEST_F(SaveQuestion, ViewListingAsksBeforeItReplacesAChangedSource) {
    for (const Answer& answer : answers) {
        const QString source = write("prog.asm", "  .ORG $4000\r\n  NOP\r\n  .END\r\n");
        open(source);
        window->Assemble();
        box().moveCursor(QTextCursor::End);
        box().insertPlainText("; edited\n");
        dialogs.message_boxes.clear();
        dialogs.answer_message_box(answer.button);
        window->View_List_File();
        const std::string where = std::to_string(answer.button);
        ASSERT_EQ(dialogs.message_boxes.size(), 1u) << where;
        EXPECT_EQ(dialogs.message_boxes[0].text, asked_on_new) << where;
        EXPECT_EQ(dialogs.message_boxes[0].style, question_style) << where;
        EXPECT_EQ(read(source).contains("; edited"), answer.saved) << where;
        EXPECT_EQ(window->source_path() == file("prog.lst"), answer.went_on) << where;
        if (!answer.went_on) {
            EXPECT_TRUE(text().endsWith("; edited\n")) << where;
            continue;
        }
        // Shown, the listing is no changed text: showing it again asks nothing.
        dialogs.message_boxes.clear();
        window->View_List_File();
        EXPECT_TRUE(dialogs.message_boxes.empty()) << where;
    }
}

}  // namespace
}  // namespace ondrakite
