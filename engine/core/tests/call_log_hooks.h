/*
 * Turns engine hook calls into short text entries in one list, so a test can compare the order and
 * the arguments of what the engine asked for. Calls without arguments push a fixed word, numeric
 * ones share a formatter, and those that concern a panel control first turn it into a name through
 * a table. The two switch reads answer 0 and, like the paper tape trap, leave no entry.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/engine_hooks.h"

namespace ondrakite {

using CallList = std::vector<std::string>;

// Records every seam call as a short text, in order.
class CallLogHooks : public EngineHooks {
public:
    // Nothing in this class empties the list, so entries made during setup stay in front of later
    // ones until the test clears it.
    CallList calls;

    void process_pending_events() override { calls.push_back("events"); }
    void wait_for_events() override { calls.push_back("wait"); }
    void post_step_message(int16_t title, int16_t detail, int16_t comment, int32_t address) override {
        log("post", title, detail, comment, address);
    }
    void update_register_display() override { calls.push_back("update_register_display"); }
    void update_panel_lamps(int32_t data, int32_t address) override { log("lamps", data, address); }
    int32_t read_address_switches() override { return 0; }
    int32_t read_data_switches() override { return 0; }
    // The state is written as 1 or 0: enabling the first control of the table gives "enabled
    // run_switch 1".
    void set_control_enabled(PanelControl control, bool enabled) override {
        calls.push_back("enabled " + name(control) + (enabled ? " 1" : " 0"));
    }
    void set_control_picture(PanelControl control, int32_t picture_id) override {
        calls.push_back("picture " + name(control) + " " + std::to_string(picture_id));
    }
    void set_control_colour(PanelControl control, int32_t colour) override {
        calls.push_back("colour " + name(control) + " " + std::to_string(colour));
    }
    // Address comes first here but data comes first in the lamps entry; expected strings must
    // follow each call's own order.
    void show_keypad_address_data(int32_t address, int32_t data) override { log("keypad", address, data); }
    void clear_keypad_display() override { calls.push_back("clear_keypad_display"); }
    void return_keypad_to_address_entry() override { calls.push_back("return_keypad_to_address_entry"); }
    void reset_panels() override { calls.push_back("reset_panels"); }
    void refresh_memory_views() override { calls.push_back("refresh_memory_views"); }
    void set_memory_walker_background(int32_t colour) override { log("walker_background", colour); }
    void refresh_port_monitor() override { calls.push_back("refresh_port_monitor"); }
    void write_output_port(int32_t address, int32_t value) override { log("output", address, value); }
    void terminal_memory_written(int32_t address, int32_t value) override { log("terminal", address, value); }
    void init_text_terminal() override { calls.push_back("init_text_terminal"); }
    void blank_memory_mapped_display() override { calls.push_back("blank_memory_mapped_display"); }
    void output_led_display(int32_t value) override { log("output_led_display", value); }
    void show_segment_digit(int port, int digit, int32_t image_id) override {
        log("show_segment_digit", port, digit, image_id);
    }
    void trap_paper_tape_calls() override {}
    void reset_calculator_display() override { calls.push_back("reset_calculator_display"); }
    void release_big_red_button() override { calls.push_back("release_big_red_button"); }
    void play_click_sound() override { calls.push_back("click"); }
    void play_power_on_sound() override { calls.push_back("power_on_sound"); }
    void play_tape_sound() override { calls.push_back("tape_sound"); }
    // Both views are copied into the entry, so it stays valid after the caller's text is gone.
    void set_status_text(std::string_view panel_key, std::string_view text) override {
        calls.push_back("status " + std::string(panel_key) + "=" + std::string(text));
    }
    // Answers 1 at once instead of waiting for a user, so the calling code runs on. The style
    // comes before the title, as in "box 16 Title: text".
    int32_t show_message_box(std::string_view text, int32_t style, std::string_view title) override {
        calls.push_back("box " + std::to_string(style) + " " + std::string(title) + ": " + std::string(text));
        return 1;
    }

private:
    // Appends each number in decimal after one space, in argument order: data 5 and address $4000
    // become "lamps 5 16384".
    template <typename... Numbers>
    void log(const char* what, Numbers... numbers) {
        std::string line = what;
        ((line += " " + std::to_string(numbers)), ...);
        calls.push_back(line);
    }

    // The enumerator's value is the index, so the table must keep the order of PanelControl and
    // grow with it; its 11 names cover values 0 to 10.
    static std::string name(PanelControl control) {
        static const char* const names[] = {"run_switch", "step_switch", "reset_switch", "enter_switch",
                                            "key_run",    "key_step",    "key_reset",    "key_enter",
                                            "key_clear",  "address_switch", "data_switch"};
        return names[static_cast<int>(control)];
    }
};

}  // namespace ondrakite
