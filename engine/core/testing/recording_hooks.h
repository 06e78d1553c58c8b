#pragma once
// A recording fake of the engine's seam for tests: it logs every operation with its
// arguments, answers the switch reads and the message box, and runs scripted actions at
// chosen event pumps, which is how a test presses Run, Step or Reset, powers off or raises
// an interrupt from inside a running loop.
#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/engine_hooks.h"
#include "engine/core/machine.h"

namespace ondrakite {

struct NarrationPost {
    int16_t title = 0;
    int16_t detail = 0;
    int16_t comment = 0;
    int32_t address = 0;
    bool operator==(const NarrationPost&) const = default;
};
std::ostream& operator<<(std::ostream& out, const NarrationPost& post);

struct MessageBoxCall {
    std::string text;
    int32_t style = 0;
    std::string title;
};

class RecordingHooks : public EngineHooks {
public:
    using Action = std::function<void(RecordingHooks&)>;

    explicit RecordingHooks(Machine& machine) : machine_(machine) {}

    Machine& machine() { return machine_; }

    // What the fake answers.
    int32_t address_switches = 0;
    int32_t data_switches = 0;
    int32_t message_box_answer = 1;  // OK
    // Runs in place of the default output-port behaviour (storing the value in the port's
    // cell), e.g. to model a device that is not plugged in.
    std::function<void(int32_t address, int32_t value)> on_write_output_port;
    std::function<void()> on_trap_paper_tape_calls;

    // Scripting. Pumps are counted from 1 over both kinds (let_events_run that reach the
    // fake and wait_for_events); waits are also counted on their own. The action runs
    // inside that pump, as a window handler would.
    void at_pump(int number, Action action) { pump_actions_[number] = std::move(action); }
    void at_wait(int number, Action action) { wait_actions_[number] = std::move(action); }
    // A wait with no action scripted for it would never end: the fake then switches the
    // power off (as closing the panel does) and counts the stall. Tests that expect a wait
    // to end by itself check stalls() == 0.
    int stalls() const { return stalls_; }
    // Guard against runaway programs: after this many pumps the fake powers off.
    int pump_limit = 1'000'000;

    // The front-panel and shell actions a script uses.
    void press_run(int32_t start_address = 0);
    void press_step(int32_t start_address = 0);
    void press_reset();
    void power_off();          // the power switch: mode POWER_OFF, power 0
    void close_panel();        // closing the panel: power 0, mode unchanged
    void raise_interrupt();

    // What was recorded.
    std::vector<std::string> calls;  // every operation but the pumps, formatted "name(args)"
    std::vector<NarrationPost> posts;
    std::vector<MessageBoxCall> message_boxes;
    std::vector<std::pair<int32_t, int32_t>> output_writes;
    int pumps() const { return pumps_; }
    int waits() const { return waits_; }
    void clear_log();

    // EngineHooks
    void process_pending_events() override;
    void wait_for_events() override;
    void post_step_message(int16_t title, int16_t detail, int16_t comment, int32_t address) override;
    void update_register_display() override;
    void update_panel_lamps(int32_t data, int32_t address) override;
    int32_t read_address_switches() override;
    int32_t read_data_switches() override;
    void set_control_enabled(PanelControl control, bool enabled) override;
    void set_control_picture(PanelControl control, int32_t picture_id) override;
    void set_control_colour(PanelControl control, int32_t colour) override;
    void show_keypad_address_data(int32_t address, int32_t data) override;
    void clear_keypad_display() override;
    void return_keypad_to_address_entry() override;
    void refresh_memory_views() override;
    void set_memory_walker_background(int32_t colour) override;
    void refresh_port_monitor() override;
    void write_output_port(int32_t address, int32_t value) override;
    void terminal_memory_written(int32_t address, int32_t value) override;
    void init_text_terminal() override;
    void blank_memory_mapped_display() override;
    void output_led_display(int32_t value) override;
    void show_segment_digit(int port, int digit, int32_t image_id) override;
    void trap_paper_tape_calls() override;
    void reset_calculator_display() override;
    void release_big_red_button() override;
    void play_click_sound() override;
    void play_power_on_sound() override;
    void play_tape_sound() override;
    void set_status_text(std::string_view panel_key, std::string_view text) override;
    int32_t show_message_box(std::string_view text, int32_t style, std::string_view title) override;

private:
    void record(std::string call) { calls.push_back(std::move(call)); }
    bool run_action(std::map<int, Action>& actions, int number);
    void pump(bool is_wait);

    Machine& machine_;
    std::map<int, Action> pump_actions_;
    std::map<int, Action> wait_actions_;
    int pumps_ = 0;
    int waits_ = 0;
    int stalls_ = 0;
};

// Short name of a panel control, as the log writes it ("run_switch", "key_step", ...).
const char* control_name(PanelControl control);

}  // namespace ondrakite
