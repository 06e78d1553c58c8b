/*
 * Stands in for the user interface so that the engine can run without one. Display and device
 * operations become text entries in a log, with narration posts, message boxes and output writes
 * also kept as structured records. The two event operations share one pump routine, which counts
 * them and runs scripted actions in the middle of the engine's loop. Those actions steer the
 * engine through the machine's state, and the same routine cuts the power when a script would
 * leave the loop waiting or running on.
 */
#include "engine/core/testing/recording_hooks.h"

#include "engine/core/run_loop.h"

namespace ondrakite {

// The address is in hexadecimal and the other numbers in decimal: a post of 254, 105, 163 at
// address 511 prints as "(254, 105, 163, $1FF)". std::dec follows because std::hex would otherwise
// stay in force on the stream.
std::ostream& operator<<(std::ostream& out, const NarrationPost& post) {
    return out << "(" << post.title << ", " << post.detail << ", " << post.comment << ", $"
               << std::hex << std::uppercase << post.address << std::dec << ")";
}

const char* control_name(PanelControl control) {
    switch (control) {
        case PanelControl::run_switch: return "run_switch";
        case PanelControl::step_switch: return "step_switch";
        case PanelControl::reset_switch: return "reset_switch";
        case PanelControl::enter_switch: return "enter_switch";
        case PanelControl::key_run: return "key_run";
        case PanelControl::key_step: return "key_step";
        case PanelControl::key_reset: return "key_reset";
        case PanelControl::key_enter: return "key_enter";
        case PanelControl::key_clear: return "key_clear";
        case PanelControl::address_switch: return "address_switch";
        case PanelControl::data_switch: return "data_switch";
    }
    // Reached only by a value outside the listed enumerators.
    return "?";
}

namespace {

// Formats a log entry without spaces, so call("update_panel_lamps", {5, 512}) gives
// "update_panel_lamps(5,512)" and an empty list gives "name()". Tests that compare entries depend
// on this exact form. The 64-bit elements take both the 16-bit and 32-bit arguments without
// narrowing.
std::string call(const char* name, std::initializer_list<int64_t> args = {}) {
    std::string text = name;
    text += '(';
    bool first = true;
    for (int64_t arg : args) {
        if (!first) text += ',';
        text += std::to_string(arg);
        first = false;
    }
    text += ')';
    return text;
}

}  // namespace

// With no run loop active, this call runs the loop itself and returns only when it ends. Pressed
// from an action while a loop is active, it just changes the mode, and start_address is ignored.
void RecordingHooks::press_run(int32_t start_address) {
    run_or_step(machine_, *this, MachineMode::run, start_address);
}
void RecordingHooks::press_step(int32_t start_address) {
    run_or_step(machine_, *this, MachineMode::step, start_address);
}
void RecordingHooks::press_reset() {
    // Only requests the reset; the active loop performs it after leaving its pass.
    if (machine_.power_on == 1) machine_.machine_mode = MachineMode::reset;
}
void RecordingHooks::power_off() {
    // The mode must not be RESET here: the loop then leaves through its power test and skips the
    // closing reset.
    machine_.machine_mode = MachineMode::power_off;
    machine_.power_on = 0;
}
void RecordingHooks::close_panel() { machine_.power_on = 0; }
void RecordingHooks::raise_interrupt() {
    // Only raises the request. The loop takes it at its interrupt test, and only while
    // interrupt_mask is 1.
    if (machine_.power_on == 1) machine_.cpu.interrupt_request = 1;
}

// Pump, wait and stall counts and the scripted actions are kept, so action numbers still count
// from the construction of the fake.
void RecordingHooks::clear_log() {
    calls.clear();
    posts.clear();
    message_boxes.clear();
    output_writes.clear();
}

bool RecordingHooks::run_action(std::map<int, Action>& actions, int number) {
    auto found = actions.find(number);
    if (found == actions.end()) return false;
    // Moved out and erased before it is called, because the action may itself script new actions
    // or cause further pumps that change this map. It also makes each scripted action run once.
    Action action = std::move(found->second);
    actions.erase(found);
    action(*this);
    return true;
}

void RecordingHooks::pump(bool is_wait) {
    // Counted before the lookup, so the first pump is number 1.
    ++pumps_;
    if (is_wait) ++waits_;
    bool acted = run_action(pump_actions_, pumps_);
    // run_action stands on the left of || so that the wait's action runs even when the pump's
    // action already did. If the third pump is also the first wait, at_pump(3) runs first and
    // at_wait(1) after it.
    if (is_wait) acted = run_action(wait_actions_, waits_) || acted;
    if (pumps_ >= pump_limit) {
        power_off();
        ++stalls_;
    } else if (is_wait && !acted && pump_actions_.empty() && wait_actions_.empty()) {
        // A wait is a stall only when nothing ran in it and no action remains in either map. With
        // an action at pump 10, waits at pumps 7, 8 and 9 do nothing and let the count rise to it.
        // An action whose number has already passed is never removed, so it holds this branch off
        // until pump_limit ends the run.
        close_panel();
        ++stalls_;
    }
}

void RecordingHooks::process_pending_events() { pump(false); }
void RecordingHooks::wait_for_events() { pump(true); }

void RecordingHooks::post_step_message(int16_t title, int16_t detail, int16_t comment,
                                       int32_t address) {
    // Kept twice: as numbers for comparing whole posts, and in the call log, where its order among
    // the other operations shows.
    posts.push_back({title, detail, comment, address});
    record(call("post_step_message", {title, detail, comment, address}));
}
void RecordingHooks::update_register_display() { record(call("update_register_display")); }
void RecordingHooks::update_panel_lamps(int32_t data, int32_t address) {
    record(call("update_panel_lamps", {data, address}));
}
int32_t RecordingHooks::read_address_switches() {
    record(call("read_address_switches"));
    return address_switches;
}
int32_t RecordingHooks::read_data_switches() {
    record(call("read_data_switches"));
    return data_switches;
}
void RecordingHooks::set_control_enabled(PanelControl control, bool enabled) {
    record(std::string("set_control_enabled(") + control_name(control) + "," +
           (enabled ? "1" : "0") + ")");
}
void RecordingHooks::set_control_picture(PanelControl control, int32_t picture_id) {
    record(std::string("set_control_picture(") + control_name(control) + "," +
           std::to_string(picture_id) + ")");
}
void RecordingHooks::set_control_colour(PanelControl control, int32_t colour) {
    record(std::string("set_control_colour(") + control_name(control) + "," +
           std::to_string(colour) + ")");
}
void RecordingHooks::show_keypad_address_data(int32_t address, int32_t data) {
    record(call("show_keypad_address_data", {address, data}));
}
void RecordingHooks::clear_keypad_display() { record(call("clear_keypad_display")); }
void RecordingHooks::return_keypad_to_address_entry() {
    record(call("return_keypad_to_address_entry"));
}
void RecordingHooks::refresh_memory_views() { record(call("refresh_memory_views")); }
void RecordingHooks::set_memory_walker_background(int32_t colour) {
    record(call("set_memory_walker_background", {colour}));
}
void RecordingHooks::refresh_port_monitor() { record(call("refresh_port_monitor")); }
void RecordingHooks::write_output_port(int32_t address, int32_t value) {
    record(call("write_output_port", {address, value}));
    // Recorded before the handler or the default store, so the list holds each write even when a
    // handler discards it.
    output_writes.emplace_back(address, value);
    // A handler replaces the default completely and must store the value itself if the program is
    // to read it back. Without one, an address outside the cell table is logged but stored
    // nowhere.
    if (on_write_output_port)
        on_write_output_port(address, value);
    else if (MemoryCellTable::has_cell(address))
        machine_.memory_cells[address].cell_value = value;
}
void RecordingHooks::terminal_memory_written(int32_t address, int32_t value) {
    record(call("terminal_memory_written", {address, value}));
}
void RecordingHooks::init_text_terminal() { record(call("init_text_terminal")); }
void RecordingHooks::blank_memory_mapped_display() { record(call("blank_memory_mapped_display")); }
void RecordingHooks::output_led_display(int32_t value) {
    record(call("output_led_display", {value}));
}
void RecordingHooks::show_segment_digit(int port, int digit, int32_t image_id) {
    record(call("show_segment_digit", {port, digit, image_id}));
}
void RecordingHooks::trap_paper_tape_calls() {
    record(call("trap_paper_tape_calls"));
    // Called after logging, so anything the callback records follows this entry.
    if (on_trap_paper_tape_calls) on_trap_paper_tape_calls();
}
void RecordingHooks::reset_calculator_display() { record(call("reset_calculator_display")); }
void RecordingHooks::release_big_red_button() { record(call("release_big_red_button")); }
void RecordingHooks::play_click_sound() { record(call("play_click_sound")); }
void RecordingHooks::play_power_on_sound() { record(call("play_power_on_sound")); }
void RecordingHooks::play_tape_sound() { record(call("play_tape_sound")); }
void RecordingHooks::set_status_text(std::string_view panel_key, std::string_view text) {
    // The views are copied into the entry, since the text they refer to may be gone when a test
    // reads the log.
    record("set_status_text(" + std::string(panel_key) + "," + std::string(text) + ")");
}
int32_t RecordingHooks::show_message_box(std::string_view text, int32_t style,
                                         std::string_view title) {
    // The full text is kept only here; the call log carries just the style and title. The answer
    // returns at once and no pump is counted, so scripted actions cannot run while a box is up.
    message_boxes.push_back({std::string(text), style, std::string(title)});
    record("show_message_box(" + std::to_string(style) + "," + std::string(title) + ")");
    return message_box_answer;
}

}  // namespace ondrakite
