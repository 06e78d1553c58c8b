// The seam over Qt: the system beep, quitting out of nested loops, and windows closed from
// inside the event pumps of the code that opened or uses them.
#include <QMdiSubWindow>

#include "engine/panels/testing/panel_fixture.h"

namespace ondrakite {
namespace {

using QtEngineHooksTest = PanelTest;

TEST(QtEngineHooksBeep, AWriteOf112ToTheCalculatorPortSoundsTheSystemBeep) {
    Machine machine;
    int beeps = 0;
    QtEngineHooks hooks(machine, [&] { ++beeps; });
    machine.power_on = 1;
    for (const auto& [value, expected] : {std::pair{112, 1}, {48, 1}, {0, 1}, {112, 2}}) {
        hooks.write_output_port(0xF027, value);
        EXPECT_EQ(beeps, expected) << value;
    }
    EXPECT_EQ(machine.memory_cells[0xF027].cell_value, 112);
}

// Run -> HALT's wait -> the Enter sequence's pause: quitting ends all three, and no later
// pause or wait blocks.
TEST_F(QtEngineHooksTest, QuittingEndsEveryNestedLoop) {
    SwitchPanel* panel = power_on_switch_panel();
    key_bytes(panel, 0x4000, {0x01});  // HALT
    set_switches(panel, 0x4000, 0);
    context.timing.button_flash_ms = 60000;
    bool stalled = false;
    auto* watchdog = new QTimer(&area);  // only if a pause did not end
    watchdog->setSingleShot(true);
    QObject::connect(watchdog, &QTimer::timeout, watchdog, [&] {
        stalled = true;
        QCoreApplication::exit();
    });
    watchdog->start(20000);

    bool in_pause = false;
    when([&] { return machine.cpu.program_counter == 0x4001 && machine.cpu.instruction_register == 0; }, [&] {
        when([] { return true; }, [&] {
            in_pause = true;
            hooks.request_quit();
        });
        control(panel, "Enter_Switch")->click();  // its pause runs inside the halt
    });
    control(panel, "Run_Switch")->click();
    watchdog->stop();
    EXPECT_FALSE(stalled);
    EXPECT_TRUE(in_pause);
    EXPECT_TRUE(hooks.quitting());
    EXPECT_EQ(machine.power_on, 0);

    hooks.pause_with_events(60000);  // returns at once
    hooks.wait_for_events();
    EXPECT_FALSE(stalled);
}

// The power off lets events run (the lamps): a second press meanwhile is ignored and a
// close waits for the sequence's end.
TEST_F(QtEngineHooksTest, PowerOffIsASequenceThatACloseWaitsFor) {
    SwitchPanel* panel = power_on_switch_panel();
    QPointer<SwitchPanel> watched(panel);
    const std::size_t sounds_before = sounds.played.size();
    bool pressed_during = false;
    when([] { return true; }, [&] {
        pressed_during = true;
        control(panel, "Power_Switch")->click();  // ignored
        panel->close_form();
        EXPECT_FALSE(panel->closed());
    });
    control(panel, "Power_Switch")->click();
    EXPECT_TRUE(pressed_during);
    ASSERT_TRUE(watched);
    EXPECT_TRUE(panel->closed());
    EXPECT_EQ(sounds.played.size(), sounds_before + 1);  // one click
    EXPECT_EQ(machine.power_on, 0);
    EXPECT_EQ(machine.machine_mode, MachineMode::power_off);
    settle();
    EXPECT_FALSE(watched);
}

// Each view's opening lets events run; a close that takes effect there leaves the opener
// with no window to touch.
TEST_F(QtEngineHooksTest, AViewClosedWhileItOpensIsNotTouched) {
    SwitchPanel* panel = power_on_switch_panel();
    set_switches(panel, 0x8001, 0);
    hooks.display_panel()->close_form();
    settle();
    const auto close_when_open = [&](auto view) {
        when([=] { return view() != nullptr; }, [=] { view()->close_form(); });
    };
    close_when_open([&] { return hooks.display_panel(); });
    EXPECT_EQ(open_display_panel(context), nullptr);
    close_when_open([&] { return hooks.register_display(); });
    EXPECT_EQ(open_register_display(context), nullptr);
    panel->close_form();
    settle();
    close_when_open([&] { return hooks.switch_panel(); });
    EXPECT_EQ(open_switch_panel(context), nullptr);
    settle();
    EXPECT_EQ(hooks.display_panel(), nullptr);
    EXPECT_EQ(hooks.register_display(), nullptr);
    EXPECT_EQ(hooks.switch_panel(), nullptr);
    EXPECT_EQ(machine.windows.display_panel_open, 0);
    EXPECT_EQ(machine.windows.register_display_open, 0);
}

}  // namespace
}  // namespace ondrakite
