#include "platform/message_box.h"

#include "platform/input_box.h"
#include "platform/program_title.h"
#include "platform/qt_dialog_provider.h"
#include "platform/scripted_dialogs.h"
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QPushButton>
#include <algorithm>
#include <gtest/gtest.h>

namespace ondrakite {
namespace {

// default_button is a position in buttons counted from 0, not a button number: for style 276 it is
// 1, which means id_no.
struct StyleCase {
    int style;
    std::vector<int> buttons;
    MessageBoxIcon icon;
    int default_button;
};

// A style is a sum of a button set, an icon and a step of 256 for the default button. 562 is 2 +
// 48 + 512: three buttons, the exclamation icon and position 2. The icon part is a number rather
// than separate bits, as 48 is an icon of its own and not 16 and 32 together. Adding 4096 changes
// nothing in the layout.
const StyleCase style_cases[] = {
    {0, {id_ok}, MessageBoxIcon::none, 0},
    {16, {id_ok}, MessageBoxIcon::critical, 0},
    {17, {id_ok, id_cancel}, MessageBoxIcon::critical, 0},
    {64, {id_ok}, MessageBoxIcon::information, 0},
    {276, {id_yes, id_no}, MessageBoxIcon::critical, 1},          // 4 + 16 + 256
    {291, {id_yes, id_no, id_cancel}, MessageBoxIcon::question, 1}, // 3 + 32 + 256
    {36, {id_yes, id_no}, MessageBoxIcon::question, 0},
    {48 + 2 + 512, {id_abort, id_retry, id_ignore}, MessageBoxIcon::exclamation, 2},
    {5, {id_retry, id_cancel}, MessageBoxIcon::none, 0},
    {512, {id_ok}, MessageBoxIcon::none, 0},                       // no third button: the first
    {4096 + 64, {id_ok}, MessageBoxIcon::information, 0},
};

TEST(MessageBoxStyle, GivesButtonsIconAndDefault) {
    for (const StyleCase& c : style_cases) {
        const MessageBoxLayout layout = message_box_layout(c.style);
        EXPECT_EQ(layout.buttons, c.buttons) << "style " << c.style;
        EXPECT_EQ(layout.icon, c.icon) << "style " << c.style;
        EXPECT_EQ(layout.default_button, c.default_button) << "style " << c.style;
    }
}

// The box is never shown; clicking a button in code is enough to give it an answer.
TEST(MessageBoxStyle, QtBoxShowsTheStyle) {
    const MessageBoxRequest request{"Save the project?", " Exit", 291};
    const std::unique_ptr<QMessageBox> box = make_message_box(request);
    EXPECT_EQ(box->windowTitle(), " Exit");
    EXPECT_EQ(box->text(), "Save the project?");
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    EXPECT_EQ(box->buttons().size(), 3);
    ASSERT_NE(box->defaultButton(), nullptr);
    EXPECT_EQ(box->standardButton(box->defaultButton()), QMessageBox::No);
    // Pressing a button answers with its Windows number.
    box->button(QMessageBox::Cancel)->click();
    EXPECT_EQ(message_box_answer(*box, request), id_cancel);
}

// One box is clicked through button by button, so the answer must follow the latest click. Both
// lists are sorted because the order of the buttons in the box is not under test.
TEST(MessageBoxStyle, QtBoxAnswersEachButtonWithItsNumber) {
    for (const StyleCase& c : style_cases) {
        const MessageBoxRequest request{"text", "title", c.style};
        const std::unique_ptr<QMessageBox> box = make_message_box(request);
        std::vector<int> answers;
        for (QAbstractButton* button : box->buttons()) {
            button->click();
            answers.push_back(message_box_answer(*box, request));
        }
        std::vector<int> expected = c.buttons;
        std::sort(answers.begin(), answers.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(answers, expected) << "style " << c.style;
    }
}

TEST(MessageBoxStyle, RealBoxAnswersItsDefaultButtonOnEnter) {
    set_program_title("Ondrakite Computer");
    QString shown_title;
    // message_box() blocks in its own event loop, so the timer is set before the call and fires
    // inside that loop, when the box is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown_title = box->windowTitle();
        box->defaultButton()->click();
    });
    // 276 is 4 + 16 + 256, Yes and No with the second as default, so clicking the default answers
    // id_no.
    EXPECT_EQ(message_box("Delete the module?", 276), id_no);
    EXPECT_EQ(shown_title, "Ondrakite Computer");
}

TEST(ScriptedDialogs, AnswersAndRecordsMessageBoxes) {
    set_program_title("Ondrakite Computer");
    ScriptedDialogs dialogs;
    dialogs.answer_message_box(id_yes);
    EXPECT_EQ(message_box("Save?", 291, QString(" Exit")), id_yes);
    // With no answer left the default button answers.
    EXPECT_EQ(message_box("Save?", 291), id_no);
    EXPECT_EQ(message_box("Done"), id_ok);
    ASSERT_EQ(dialogs.message_boxes.size(), 3u);
    EXPECT_EQ(dialogs.message_boxes[0].title, " Exit");
    EXPECT_EQ(dialogs.message_boxes[1].title, "Ondrakite Computer");  // none named: the program's
    EXPECT_EQ(dialogs.message_boxes[1].style, 291);
    EXPECT_EQ(dialogs.message_boxes[2].text, "Done");
    // An empty title is a title.
    message_box("x", 0, QString());
    EXPECT_EQ(dialogs.message_boxes[3].title, "");
}

// Cancelling and having no answer left both return empty text, so a caller cannot tell either from
// an empty entry. A box without a title of its own takes the program's, as with message boxes.
TEST(ScriptedDialogs, InputBoxCancelGivesEmptyText) {
    set_program_title("Ondrakite Computer");
    ScriptedDialogs dialogs;
    dialogs.answer_input("4000");
    dialogs.cancel_input();
    EXPECT_EQ(input_box("Start address", QString(" Find"), "0000"), "4000");
    EXPECT_EQ(input_box("Start address"), "");
    EXPECT_EQ(input_box("No answer left"), "");
    ASSERT_EQ(dialogs.input_boxes.size(), 3u);
    EXPECT_EQ(dialogs.input_boxes[0].title, " Find");
    EXPECT_EQ(dialogs.input_boxes[0].default_text, "0000");
    EXPECT_EQ(dialogs.input_boxes[1].title, "Ondrakite Computer");
}

// The Find box's title "Ondrakite Computer" was cut to "Ondra… puter" in a box sized for
// its prompt alone.
TEST(InputBox, IsWideEnoughForItsTitle) {
    for (const char* title : {"Ondrakite Computer", " Find", "A much longer title that a box might carry"}) {
        const std::unique_ptr<QInputDialog> dialog = make_input_dialog({"Find what?", title, ""});
        dialog->show();
        // The 120 pixels on top of the text leave room for what else the title bar holds. The
        // width is measured in the dialog's own font.
        EXPECT_GE(dialog->width(), dialog->fontMetrics().horizontalAdvance(title) + 120) << title;
        dialog->hide();
        EXPECT_EQ(dialog->windowTitle(), title);
        EXPECT_EQ(dialog->labelText(), "Find what?");
    }
}

// Providers nest: the inner one takes over when made and hands back when its block ends. The outer
// list therefore holds a single box, the one shown after the block.
TEST(ScriptedDialogs, PutsBackTheProviderBefore) {
    ScriptedDialogs outer;
    {
        ScriptedDialogs inner;
        message_box("inner");
        EXPECT_EQ(inner.message_boxes.size(), 1u);
    }
    message_box("outer");
    EXPECT_EQ(outer.message_boxes.size(), 1u);
}

}  // namespace
}  // namespace ondrakite
