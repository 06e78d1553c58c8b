/*
 * Drives the breakpoint window through its real controls and checks the breakpoint flags in the
 * machine's memory cells. The fixture opens one window per test in its own QMdiArea; recording
 * hooks collect the view refreshes and scripted dialogs collect the message boxes. Tests type an
 * address, press Apply or Enter, then compare flags, recorded calls and the state of the controls.
 */
#include "engine/panels/breakpoint_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "engine/core/testing/recording_hooks.h"
#include "engine/panels/mdi_child.h"
#include "platform/scripted_dialogs.h"

namespace ondrakite {
namespace {

class BreakpointWindowTest : public ::testing::Test {
protected:
    BreakpointWindowTest() {
        area.show();
        window = open_breakpoint_window(area, machine, hooks);
    }

    // Looks a control up by object name and type; a failed lookup reports the name that was asked
    // for.
    template <typename Control>
    Control& control(const char* name) {
        auto* found = window->findChild<Control*>(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // Goes through the text field and a click on Apply, so the parsing and the signal connection
    // are tested as well.
    void apply(const QString& address) {
        control<QLineEdit>("address").setText(address);
        control<QPushButton>("Apply_command").click();
    }
    // sendEvent() delivers the key before it returns, so the effects can be checked on the next
    // line without running an event loop.
    static void press_enter(QWidget* target) {
        target->setFocus();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
    }
    int32_t flag(int32_t address) const { return machine.memory_cells[address].breakpoint_flag; }
    // Counts over the whole table, so a flag set in an unintended cell shows up as a wrong total.
    int flags_set() const {
        int count = 0;
        for (const MemoryCell& cell : machine.memory_cells) count += cell.breakpoint_flag != 0;
        return count;
    }

    // Members are destroyed in reverse order: the area takes its window down while the dialogs,
    // hooks and machine still exist.
    Machine machine;
    RecordingHooks hooks{machine};
    ScriptedDialogs dialogs;
    QMdiArea area;
    BreakpointWindow* window = nullptr;
};

TEST_F(BreakpointWindowTest, Controls) {
    EXPECT_EQ(window->windowTitle(), "Break Points");
    EXPECT_EQ(control<QGroupBox>("Frame1").title(), "Break Point Address");
    EXPECT_EQ(control<QLabel>("Label1").text(), "Address  $");
    EXPECT_EQ(control<QRadioButton>("set_option").text(), "Set Break Point");
    EXPECT_EQ(control<QRadioButton>("clear_option").text(), "Clear Break Point");
    EXPECT_EQ(control<QCheckBox>("clear_all").text(), "Clear ALL Break Points");
    EXPECT_EQ(control<QPushButton>("Apply_command").text(), "&Apply");
    EXPECT_EQ(control<QPushButton>("Cancel_Command").text(), "&Dismis");
    EXPECT_TRUE(control<QPushButton>("Apply_command").isDefault());
    // Opens ready to set.
    EXPECT_TRUE(control<QRadioButton>("set_option").isChecked());
    EXPECT_FALSE(control<QRadioButton>("clear_option").isChecked());
}

TEST_F(BreakpointWindowTest, SetsTheTypedAddress) {
    struct Case { const char* text; int32_t address; };
    // Letter case does not matter, spaces are skipped, and reading stops at the first character
    // that is not a hex digit: "12G4" gives 0x12. Empty text means address 0, and 0x10000 is the
    // highest address accepted.
    for (Case c : {Case{"4010", 0x4010}, {"FFFF", 0xFFFF}, {"ffff", 0xFFFF}, {"10000", 0x10000},
                   {"12G4", 0x12}, {"", 0}, {" 4 0 2 0", 0x4020}}) {
        SCOPED_TRACE(c.text);
        apply(c.text);
        EXPECT_EQ(flag(c.address), breakpoint_set);
    }
    // Seven cases but six cells, because "FFFF" and "ffff" name the same one.
    EXPECT_EQ(flags_set(), 6);
    EXPECT_TRUE(dialogs.message_boxes.empty());
}

TEST_F(BreakpointWindowTest, ClearsTheTypedAddress) {
    machine.memory_cells[0x4010].breakpoint_flag = breakpoint_set;
    // A neighbour with its own breakpoint shows that clearing touches just the typed address.
    machine.memory_cells[0x4011].breakpoint_flag = breakpoint_set;
    control<QRadioButton>("clear_option").click();
    EXPECT_FALSE(control<QRadioButton>("set_option").isChecked());
    apply("4010");
    EXPECT_EQ(flag(0x4010), 0);
    EXPECT_EQ(flag(0x4011), breakpoint_set);
    control<QRadioButton>("set_option").click();
    EXPECT_FALSE(control<QRadioButton>("clear_option").isChecked());
}

TEST_F(BreakpointWindowTest, OutOfRangeShowsTheMessageAndChangesNothing) {
    // Ticked beforehand to show that a refused address also skips the clearing and leaves the tick
    // in place.
    control<QCheckBox>("clear_all").setChecked(true);
    machine.memory_cells[0x4000].breakpoint_flag = breakpoint_set;
    // One past the limit, then a value with all 32 bits set, which would be -1 in an int32_t, then
    // nine digits, more than 32 bits can hold.
    for (const char* text : {"10001", "FFFFFFFF", "123456789"}) apply(text);
    ASSERT_EQ(dialogs.message_boxes.size(), 3u);
    for (const MessageBoxRequest& box : dialogs.message_boxes) {
        EXPECT_EQ(box.text, "The address must be between 0 and  &H10000.");
        EXPECT_EQ(box.title, " Break Point");
        EXPECT_EQ(box.style, 64);
    }
    EXPECT_EQ(flags_set(), 1);
    EXPECT_TRUE(control<QCheckBox>("clear_all").isChecked());
    EXPECT_TRUE(control<QRadioButton>("set_option").isChecked());
    EXPECT_TRUE(hooks.calls.empty());
}

TEST_F(BreakpointWindowTest, ClearAllAfterSettingLeavesNone) {
    machine.memory_cells[0x0005].breakpoint_flag = breakpoint_set;
    // The last cell, 0x10000, lies beyond the 16-bit range and must be cleared too.
    machine.memory_cells[0x10000].breakpoint_flag = breakpoint_set;
    control<QCheckBox>("clear_all").setChecked(true);
    // The typed address is not spared: no flag is left at 0x4010 either, and the tick is removed
    // after use.
    apply("4010");
    EXPECT_EQ(flags_set(), 0);
    EXPECT_FALSE(control<QCheckBox>("clear_all").isChecked());
}

TEST_F(BreakpointWindowTest, EveryApplyRefreshesTheViews) {
    apply("4010");
    // With neither option selected nothing changes, but the walker still refreshes.
    control<QRadioButton>("set_option").setAutoExclusive(false);
    // An auto-exclusive radio button cannot be unchecked on its own, hence the call before this
    // one.
    control<QRadioButton>("set_option").setChecked(false);
    apply("4020");
    EXPECT_EQ(flag(0x4020), 0);
    EXPECT_EQ(flags_set(), 1);
    EXPECT_EQ(hooks.calls,
              (std::vector<std::string>{"refresh_memory_views()", "refresh_memory_views()"}));
    EXPECT_NE(find_mdi_child(area, breakpoint_window_name), nullptr);  // stays open
}

TEST_F(BreakpointWindowTest, EnterInTheAddressApplies) {
    QLineEdit& address = control<QLineEdit>("address");
    address.setText("4321");
    // Emits the signal directly, which tests its connection apart from any key handling.
    emit address.returnPressed();
    EXPECT_EQ(flag(0x4321), breakpoint_set);
}

TEST_F(BreakpointWindowTest, EveryCaptionFitsAndNoControlsOverlap) {
    // Each container's own controls: whole captions, inside the container, apart from each other.
    for (QWidget* container : {static_cast<QWidget*>(window), static_cast<QWidget*>(&control<QGroupBox>("Frame1"))}) {
        // Direct children only: geometry() is relative to the parent, so the controls inside
        // Frame1 have to be compared with Frame1's rectangle, not the window's.
        const QList<QWidget*> controls = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* each : controls) {
            SCOPED_TRACE(each->objectName().toStdString());
            // Line edits and group boxes are left out of the width check, which is about captions
            // being cut off.
            if (!qobject_cast<QLineEdit*>(each) && !qobject_cast<QGroupBox*>(each)) {
                EXPECT_GE(each->width(), each->sizeHint().width());
            }
            EXPECT_TRUE(container->rect().contains(each->geometry()));
            for (QWidget* other : controls) {
                if (other == each) continue;
                EXPECT_FALSE(each->geometry().intersects(other->geometry())) << other->objectName().toStdString();
            }
        }
    }
}

TEST_F(BreakpointWindowTest, NeitherMaximiseNorMinimise) {
    // The title bar buttons belong to the surrounding subwindow, so its flags are read, not the
    // window's own.
    const Qt::WindowFlags flags = window->parentWidget()->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window->parentWidget()->isHidden());
    EXPECT_EQ(area.activeSubWindow(), window->parentWidget());
}

TEST_F(BreakpointWindowTest, EnterPressesApplyWhereverTheFocusIs) {
    control<QLineEdit>("address").setText("4321");
    // Covers the text field, a radio button, a check box and the default button itself.
    for (const char* focus : {"address", "set_option", "clear_all", "Apply_command"}) {
        SCOPED_TRACE(focus);
        machine.memory_cells[0x4321].breakpoint_flag = 0;
        // Emptied for each focus so that the comparison below can prove a single apply. In the
        // text field, one Enter could otherwise act through both returnPressed and the default
        // button.
        hooks.calls.clear();
        press_enter(window->findChild<QWidget*>(focus));
        EXPECT_EQ(flag(0x4321), breakpoint_set);
        EXPECT_EQ(hooks.calls, std::vector<std::string>{"refresh_memory_views()"});  // applied once
    }
    // Enter on Dismis presses Dismis.
    machine.memory_cells[0x4321].breakpoint_flag = 0;
    // The flag staying 0 shows that the default button was not pressed as well.
    press_enter(window->findChild<QWidget*>("Cancel_Command"));
    EXPECT_EQ(flag(0x4321), 0);
    EXPECT_EQ(find_mdi_child(area, breakpoint_window_name), nullptr);
}

TEST_F(BreakpointWindowTest, DismissCloses) {
    control<QPushButton>("Cancel_Command").click();
    EXPECT_EQ(find_mdi_child(area, breakpoint_window_name), nullptr);
    // False because the click has already closed the window and none is left to find.
    EXPECT_FALSE(close_breakpoint_window(area));
}

}  // namespace
}  // namespace ondrakite
