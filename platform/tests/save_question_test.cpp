/*
 * Runs ask_to_save_first through a table of box styles, scripted answers and save results, and
 * checks whether the save callback ran and whether the caller may go on. ScriptedDialogs answers
 * in place of a user and records the box that was asked for. Each row gets a fresh one, so its
 * record starts empty and must end with exactly one box.
 */
#include "platform/save_question.h"

#include "platform/message_box.h"
#include "platform/scripted_dialogs.h"
#include <gtest/gtest.h>

namespace ondrakite {
namespace {

struct SaveQuestionCase {
    int style;
    int answer;
    // Matters in the id_yes rows, where the callback runs; elsewhere it is true, so a false
    // goes_on there comes from the answer.
    bool save_succeeds;
    bool saved;  // save was run
    bool goes_on;
};

const SaveQuestionCase save_question_cases[] = {
    {mb::yes_no_cancel, id_yes, true, true, true},
    {mb::yes_no_cancel, id_yes, false, true, false},
    {mb::yes_no_cancel, id_no, true, false, true},
    {mb::yes_no_cancel, id_cancel, true, false, false},
    {mb::yes_no | mb::critical, id_yes, false, true, false},
    {mb::yes_no | mb::critical, id_no, true, false, true},
    // Cancel from a box that offers none stops nothing: that is no.
    {mb::yes_no | mb::critical, id_cancel, true, false, true},
};

TEST(AskToSaveFirst, TheAnswerDecidesWhetherToSaveAndGoOn) {
    for (const SaveQuestionCase& c : save_question_cases) {
        ScriptedDialogs dialogs;
        dialogs.answer_message_box(c.answer);
        bool saved = false;
        const bool goes_on = ask_to_save_first("Save it?", c.style, QString("Title"), [&] {
            saved = true;
            return c.save_succeeds;
        });
        EXPECT_EQ(saved, c.saved) << c.style << "/" << c.answer;
        EXPECT_EQ(goes_on, c.goes_on) << c.style << "/" << c.answer;
        ASSERT_EQ(dialogs.message_boxes.size(), 1u);
        EXPECT_EQ(dialogs.message_boxes[0].text, "Save it?");
        EXPECT_EQ(dialogs.message_boxes[0].title, "Title");
        EXPECT_EQ(dialogs.message_boxes[0].style, c.style);
    }
}

}  // namespace
}  // namespace ondrakite
