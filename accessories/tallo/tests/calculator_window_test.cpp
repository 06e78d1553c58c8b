// The calculator window: its real keys and buttons.
#include "accessories/tallo/calculator_window.h"
#include "platform/message_box.h"
#include "platform/scripted_dialogs.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace ondrakite {
namespace {

// Searching for QAbstractButton, the common base of push and radio buttons, lets one helper press
// both kinds. A name that is not found fails here and returns before the null pointer is used, but
// a fatal assertion leaves only this helper, so the calling test runs on.
void click(QWidget& window, const QString& name) {
    auto* button = window.findChild<QAbstractButton*>(name);
    ASSERT_NE(button, nullptr) << name.toStdString();
    button->click();
}

QString display_of(QWidget& window) { return window.findChild<QLabel*>("DISPLAY")->text(); }

TEST(CalculatorWindow, StartsInDecimalWithTheWidthButtonsDisabled) {
    CalculatorWindow window;
    EXPECT_EQ(window.windowTitle(), "Calculator");
    EXPECT_EQ(display_of(window), " 0");
    EXPECT_TRUE(window.findChild<QRadioButton*>("Dec")->isChecked());
    EXPECT_TRUE(window.findChild<QRadioButton*>("2Byte")->isChecked());
    EXPECT_FALSE(window.findChild<QRadioButton*>("Byte")->isEnabled());
    EXPECT_FALSE(window.findChild<QRadioButton*>("2Byte")->isEnabled());
    // Radio buttons do not add to this count, as QRadioButton does not derive from QPushButton.
    EXPECT_EQ(window.findChildren<QPushButton*>().size(), 32);
    EXPECT_EQ(window.findChild<QPushButton*>("key_18")->text(), "_");
}

TEST(CalculatorWindow, KeysAndButtonsDriveTheDisplay) {
    CalculatorWindow window;
    click(window, "Hex");
    EXPECT_TRUE(window.findChild<QRadioButton*>("Byte")->isEnabled());
    click(window, "Byte");
    for (const char* key : {"key_5", "key_24"}) click(window, key);
    EXPECT_EQ(display_of(window), "FA");
    click(window, "Dec");
    // FA is 250; in the byte width chosen above the top bit is the sign, so decimal shows 250 -
    // 256 = -6.
    EXPECT_EQ(display_of(window), "-6");
    EXPECT_FALSE(window.findChild<QRadioButton*>("Byte")->isEnabled());
    click(window, "Bin");
    EXPECT_TRUE(window.findChild<QRadioButton*>("Byte")->isChecked()) << "the width chosen before is kept";
    // The same byte in eight binary digits: F gives 1111 and A gives 1010.
    EXPECT_EQ(display_of(window), " 1 1 1 1 1 0 1 0");
}

TEST(CalculatorWindow, ADigitOutsideTheRadixShowsTheMessage) {
    ScriptedDialogs dialogs;
    CalculatorWindow window;
    click(window, "key_7");
    click(window, "Bin");
    click(window, "key_10");
    ASSERT_EQ(dialogs.message_boxes.size(), 1u);
    EXPECT_EQ(dialogs.message_boxes[0].text, radix_message_text);
    EXPECT_EQ(dialogs.message_boxes[0].title, "Zelko Calculator");
    EXPECT_EQ(dialogs.message_boxes[0].style, mb::exclamation);
    // The refused key leaves the 7 entered in decimal as it was: 111, padded to the sixteen digits
    // of the default two-byte width.
    EXPECT_EQ(display_of(window), " 0 0 0 0 0 0 0 0 0 0 0 0 0 1 1 1");
}

}  // namespace
}  // namespace ondrakite
