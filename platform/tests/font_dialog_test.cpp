/*
 * Checks that a scripted font dialog changes the caller's values only when a choice is made, and
 * that a choice survives conversion to QFont and back.
 */
#include "platform/font_dialog.h"

#include "platform/scripted_dialogs.h"
#include <gtest/gtest.h>

namespace ondrakite {
namespace {

TEST(FontDialog, AChoiceReplacesTheValuesAndACancelKeepsThem) {
    ScriptedDialogs dialogs;
    const FontChoice chosen{"DejaVu Sans Mono", 14, true, false, true, false};
    dialogs.answer_font(chosen);
    dialogs.cancel_font();

    FontChoice values{"Courier New", 12};
    EXPECT_TRUE(show_font_dialog(values, cf::screen_fonts | cf::printer_fonts | cf::effects));
    EXPECT_EQ(values, chosen);
    EXPECT_FALSE(show_font_dialog(values, 0));
    EXPECT_EQ(values, chosen);

    ASSERT_EQ(dialogs.font_dialogs.size(), 2u);
    // The three flags arrive combined in one number, 259.
    EXPECT_EQ(dialogs.font_dialogs[0].flags, 3 + 256);
    EXPECT_EQ(dialogs.font_dialogs[0].initial.name, "Courier New");
    EXPECT_EQ(dialogs.font_dialogs[1].initial, chosen);
}

TEST(FontDialog, ChoicesAndFontsCarryTheSameValues) {
    // A size of 10.5 would expose any rounding to whole points on the way.
    const FontChoice choice{"DejaVu Serif", 10.5, false, true, false, true};
    const QFont font = font_from_choice(choice);
    EXPECT_TRUE(font.italic());
    EXPECT_TRUE(font.underline());
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 10.5);
    EXPECT_EQ(choice_from_font(font), choice);
}

}  // namespace
}  // namespace ondrakite
