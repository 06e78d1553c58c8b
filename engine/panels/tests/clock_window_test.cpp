/*
 * Checks the clock window's scroll bar against the machine's clock_setting, which Apply sets to
 * the bar's value times 50000. The fixture holds the machine and the area, so a window can be
 * closed and opened again within a test and still find the applied speed.
 */
#include "engine/panels/clock_window.h"

#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "engine/panels/mdi_child.h"

namespace ondrakite {
namespace {

class ClockWindowTest : public ::testing::Test {
protected:
    ClockWindowTest() { area.show(); }

    // Also returns a window that is already open, which the last test relies on.
    ClockWindow& open() { return *open_clock_window(area, machine); }
    static QScrollBar& scale(ClockWindow& window) {
        return *window.findChild<QScrollBar*>("clock_speed");
    }
    static void press(ClockWindow& window, const char* name) {
        window.findChild<QPushButton*>(name)->click();
    }

    Machine machine;
    QMdiArea area;
};

TEST_F(ClockWindowTest, Controls) {
    ClockWindow& window = open();
    EXPECT_EQ(window.objectName(), "System_clock");
    EXPECT_EQ(window.windowTitle(), "Set the System Clock");
    EXPECT_EQ(scale(window).minimum(), 0);
    EXPECT_EQ(scale(window).maximum(), 10);
    EXPECT_EQ(window.findChild<QPushButton*>("Apply_Command")->text(), "&Apply");
    EXPECT_EQ(window.findChild<QPushButton*>("Cancel_Command")->text(), "&Dismis");
    QStringList labels;
    for (QLabel* label : window.findChildren<QLabel*>()) labels << label->text();
    // Sorted because the order of the labels among the children is of no interest.
    labels.sort();
    EXPECT_EQ(labels, (QStringList{"Fast", "Slow"}));
}

TEST_F(ClockWindowTest, FirstOpeningShowsTheFastEnd) {
    EXPECT_EQ(scale(open()).value(), 0);
}

TEST_F(ClockWindowTest, ApplyScalesBy50000) {
    ClockWindow& window = open();
    struct Case { int value; double setting; };
    // Covers both ends of the bar: 0 gives 0 and 10 gives 500000.
    for (Case c : {Case{0, 0}, {1, 50000}, {4, 200000}, {10, 500000}}) {
        scale(window).setValue(c.value);
        press(window, "Apply_Command");
        EXPECT_EQ(machine.clock_setting, c.setting) << c.value;
    }
    EXPECT_NE(find_mdi_child(area, clock_window_tag), nullptr);  // Apply keeps it open
}

TEST_F(ClockWindowTest, ReopeningShowsTheAppliedSpeedNotTheUnappliedOne) {
    ClockWindow& window = open();
    scale(window).setValue(3);
    press(window, "Apply_Command");
    // Moved but not applied, so the setting stays at 3 * 50000 = 150000 and the new window shows
    // 150000 / 50000 = 3.
    scale(window).setValue(8);
    press(window, "Cancel_Command");
    EXPECT_EQ(find_mdi_child(area, clock_window_tag), nullptr);
    EXPECT_EQ(machine.clock_setting, 150000);
    EXPECT_EQ(scale(open()).value(), 3);
}

TEST_F(ClockWindowTest, OpeningAgainKeepsTheOpenWindow) {
    ClockWindow& window = open();
    scale(window).setValue(6);
    EXPECT_EQ(&open(), &window);
    // The position 6 was not applied, so it survives only if the window was neither rebuilt nor
    // reloaded.
    EXPECT_EQ(scale(window).value(), 6);
    EXPECT_TRUE(close_clock_window(area));
    EXPECT_FALSE(close_clock_window(area));
}

}  // namespace
}  // namespace ondrakite
