#pragma once
#include <cstdint>
#include <string_view>

namespace ondrakite {

// Controls of the two front panels that the engine enables, pictures or colours.
enum class PanelControl : int16_t {
    // switch panel (pictures)
    run_switch,
    step_switch,
    reset_switch,
    enter_switch,
    // hexadecimal keypad (text colours)
    key_run,
    key_step,
    key_reset,
    key_enter,
    key_clear,
    address_switch,
    data_switch,
};

// Every call from the engine into a window or device goes through this interface. The Qt
// side implements it; tests use RecordingHooks (engine/core/testing).
//
// Calls that act only while a window is open or a device plugged in are made by the engine
// only when the flag in Machine says so (see engine/core/hook_gates.h), so with everything
// closed a running program makes no virtual call but the event pumps. Implementations may
// still be called with their window closed by other callers and must then do nothing.
//
// Event pumping. let_events_run() is called at every point where pending window events may
// run (several times per instruction in RUN). It is inline: while a pump budget is left it
// only counts down and returns, otherwise it calls process_pending_events(). An
// implementation that finds processing every call too slow (the Qt side while the machine
// runs) sets a budget of calls to skip with skip_event_pumps() from inside
// process_pending_events(), and 0 when pumping must happen on every call (stepping). The
// engine drops the budget itself whenever a pass is not a plain RUN pass, so stepping,
// parking and resetting always pump. wait_for_events() is the blocking wait of the parked
// loop and of HALT: it processes events, blocking until at least one arrives; it is never
// skipped.
class EngineHooks {
public:
    virtual ~EngineHooks() = default;

    void let_events_run() {
        if (pump_budget_ > 0) {
            --pump_budget_;
            return;
        }
        process_pending_events();
    }
    // Takes `calls` pumps from the budget at once when it covers them all, so that none of
    // them would have reached process_pending_events; otherwise the budget is left as it is
    // and the caller makes the calls one by one. For a caller with nothing between the pumps
    // that can run a hook or change the budget: it is then the same as `calls` calls of
    // let_events_run(), in one load and store.
    bool spend_event_pumps(int32_t calls) {
        if (pump_budget_ < calls) return false;
        pump_budget_ -= calls;
        return true;
    }
    void skip_event_pumps(int32_t calls) { pump_budget_ = calls > 0 ? calls : 0; }
    int32_t event_pump_budget() const { return pump_budget_; }

    virtual void process_pending_events() = 0;
    virtual void wait_for_events() = 0;

    // Step narration (message window open); ids index the narration texts.
    virtual void post_step_message(int16_t title, int16_t detail, int16_t comment,
                                   int32_t address) = 0;

    // Register display and display panel lamps.
    virtual void update_register_display() = 0;
    virtual void update_panel_lamps(int32_t data, int32_t address) = 0;

    // Switch panel positions: address 0-65535, byte 0-255.
    virtual int32_t read_address_switches() = 0;
    virtual int32_t read_data_switches() = 0;

    // Front panel buttons and keys.
    virtual void set_control_enabled(PanelControl control, bool enabled) = 0;
    virtual void set_control_picture(PanelControl control, int32_t picture_id) = 0;
    virtual void set_control_colour(PanelControl control, int32_t colour) = 0;

    // Keypad read-out.
    virtual void show_keypad_address_data(int32_t address, int32_t data) = 0;
    virtual void clear_keypad_display() = 0;
    // The keypad goes back to address entry with four address digits to key.
    virtual void return_keypad_to_address_entry() = 0;

    // Memory walker (it also refreshes the port monitor) and its grid background.
    virtual void refresh_memory_views() = 0;
    virtual void set_memory_walker_background(int32_t colour) = 0;

    virtual void refresh_port_monitor() = 0;

    // Output-port dispatcher: stores the value in the port's cell, drives the device, may set
    // machine_mode to STEP (device not plugged in), refreshes the port monitor; events run.
    // The value is passed unmasked (a shifted marker can exceed 16 bits).
    virtual void write_output_port(int32_t address, int32_t value) = 0;

    // Memory-mapped display: a processor write inside its video window; its start-up and
    // its blanking at power off.
    virtual void terminal_memory_written(int32_t address, int32_t value) = 0;
    virtual void init_text_terminal() = 0;
    virtual void blank_memory_mapped_display() = 0;

    // LED display value and a 7-segment window's digit image (digit 1 or 2), for blanking.
    virtual void output_led_display(int32_t value) = 0;
    virtual void show_segment_digit(int port, int digit, int32_t image_id) = 0;

    // Paper tape trap before each instruction; may set program_counter 0 and mode RESET.
    virtual void trap_paper_tape_calls() = 0;

    virtual void reset_calculator_display() = 0;

    // The big red button's caption back to "Push ME!" in black (the caller clears the latch).
    virtual void release_big_red_button() = 0;

    virtual void play_click_sound() = 0;
    virtual void play_power_on_sound() = 0;
    virtual void play_tape_sound() = 0;

    // Main window status bar; panel_key is "mode_status" or "message".
    virtual void set_status_text(std::string_view panel_key, std::string_view text) = 0;

    // Modal message box; style is the box style number (16 = stop icon, OK only). Returns the
    // button pressed (1 = OK).
    virtual int32_t show_message_box(std::string_view text, int32_t style,
                                     std::string_view title) = 0;

private:
    int32_t pump_budget_ = 0;
};

// Colours of the memory walker's grid.
inline constexpr int32_t walker_white = 0xFFFFFF;
inline constexpr int32_t walker_grey = 0xE0E0E0;

inline constexpr std::string_view mode_status_panel = "mode_status";
inline constexpr std::string_view message_panel = "message";

}  // namespace ondrakite
