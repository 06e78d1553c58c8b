/*
 * Sets the memory cells for power on and power off, and brings output devices and front panels
 * into the matching state through the hooks. Power up lays down background values, then the filler
 * text, then a chosen EPROM image, and refreshes open views only after that. Power down clears the
 * cells, refreshes the views and blanks the plugged devices last. The panel reset changes no
 * memory and depends on the power flag being set already.
 */
#include "engine/core/power_images.h"

#include "common/file_paths.h"
#include "common/picture_ids.h"
#include "engine/core/hook_gates.h"
#include "engine/core/system_eprom_loader.h"

namespace ondrakite {

namespace {

// The filler runs fill 1-28, 48-66 and 80-102 exactly.
static_assert(rom_filler_lines[0].text.size() == 28 && rom_filler_lines[1].text.size() == 19 &&
              rom_filler_lines[2].text.size() == 23);

// Keypad text colours.
constexpr int32_t key_colour_active = 255;
constexpr int32_t key_colour_idle = 600;

// Output ports of the devices that power off blanks.
constexpr int led_display_port = 0;
constexpr int unencoded_segment_port = 1;
constexpr int decoded_segment_port = 2;
constexpr int dual_segment_port = 3;

// Starts at 1, so cell 0 is left to the callers: power up sets it to 0, power down keeps its
// value.
void fill_rom(MemoryCellTable& memory_cells) {
    for (int32_t address = 1; address <= rom_end; ++address) memory_cells[address].cell_value = rom_empty_value;
}

// Must run after fill_rom, which would overwrite the text. There is no bounds check here; the
// static_assert above pins the lengths, so a changed text length stops the build until the runs
// are looked at again.
void write_filler_text(MemoryCellTable& memory_cells) {
    for (const FillerLine& line : rom_filler_lines) {
        int32_t address = line.first_address;
        // The cast keeps a character code from becoming negative where char is signed.
        for (char c : line.text) memory_cells[address++].cell_value = static_cast<unsigned char>(c);
    }
}

// Each display is blanked only if its port is plugged, while the button is released without a
// check here.
void blank_output_devices(Machine& machine, EngineHooks& hooks) {
    if (machine.output_plugged(memory_mapped_display_port)) hooks.blank_memory_mapped_display();
    if (machine.output_plugged(led_display_port)) hooks.output_led_display(0);
    if (machine.output_plugged(unencoded_segment_port))
        hooks.show_segment_digit(unencoded_segment_port, 1, picture_segments_none);
    if (machine.output_plugged(decoded_segment_port))
        hooks.show_segment_digit(decoded_segment_port, 1, picture_digit_blank);
    // This device has two digits, and each needs its own call.
    if (machine.output_plugged(dual_segment_port)) {
        hooks.show_segment_digit(dual_segment_port, 1, picture_digit_blank);
        hooks.show_segment_digit(dual_segment_port, 2, picture_digit_blank);
    }
    release_big_red_button(machine, hooks);
}

// Reset ends up disabled with a green lamp, the other three switches enabled with red lamps.
void reset_switch_panel(EngineHooks& hooks) {
    hooks.set_control_enabled(PanelControl::reset_switch, false);
    hooks.set_control_picture(PanelControl::reset_switch, picture_green_lamp);
    for (PanelControl control : {PanelControl::enter_switch, PanelControl::run_switch, PanelControl::step_switch})
        hooks.set_control_picture(control, picture_red_lamp);
    for (PanelControl control : {PanelControl::run_switch, PanelControl::step_switch, PanelControl::enter_switch})
        hooks.set_control_enabled(control, true);
}

// The address switch gets the active colour and the data switch the idle one, which agrees with
// the return to address entry at the end.
void reset_keypad(EngineHooks& hooks) {
    for (PanelControl control : {PanelControl::key_reset, PanelControl::key_run, PanelControl::key_step,
                                 PanelControl::key_enter, PanelControl::key_clear, PanelControl::address_switch,
                                 PanelControl::data_switch})
        hooks.set_control_enabled(control, true);
    // Enter keeps its colour.
    const struct { PanelControl control; int32_t colour; } colours[] = {
        {PanelControl::key_reset, key_colour_active},   {PanelControl::key_run, key_colour_idle},
        {PanelControl::key_step, key_colour_idle},      {PanelControl::address_switch, key_colour_active},
        {PanelControl::data_switch, key_colour_idle},   {PanelControl::key_clear, key_colour_idle},
    };
    for (const auto& c : colours) hooks.set_control_colour(c.control, c.colour);
    hooks.clear_keypad_display();
    hooks.return_keypad_to_address_entry();
}

}  // namespace

void power_up_memory(Machine& machine, EngineHooks& hooks, VideoNoise& noise,
                     const std::string& system_eprom_file) {
    MemoryCellTable& cells = machine.memory_cells;
    fill_rom(cells);
    fill_power_on_ram(cells, noise);
    cells[0].cell_value = 0;
    write_filler_text(cells);

    // file_exists answers -1 for a file that is there, so a plain truth test would not say the
    // same. Loading comes after the fills so that they cannot overwrite the image.
    if (!system_eprom_file.empty() && file_exists(system_eprom_file) == -1)
        load_system_eprom_file(machine, hooks, system_eprom_file);

    hooks.let_events_run();
    refresh_memory_views_if_open(machine, hooks);
    refresh_port_monitor_if_open(machine, hooks);
    hooks.let_events_run();
}

void power_down_memory(Machine& machine, EngineHooks& hooks) {
    MemoryCellTable& cells = machine.memory_cells;
    // This pass covers the whole table, cell 0 included, unlike the value fills below.
    for (MemoryCell& cell : cells) {
        cell.breakpoint_flag = 0;
        cell.pc_marker = 0;
    }
    fill_rom(cells);
    // Runs on to the last cell rather than stopping at ram_end, so cells above RAM get the unset
    // value too.
    for (int32_t address = ram_start; address <= last_cell_address; ++address)
        cells[address].cell_value = ram_unset_value;
    hooks.let_events_run();

    hooks.set_status_text(message_panel, " ");
    // The cells already hold their cleared values here, so the refreshed views show the
    // powered-off memory.
    refresh_port_monitor_if_open(machine, hooks);
    refresh_memory_views_if_open(machine, hooks);
    update_register_display_if_open(machine, hooks);
    hooks.let_events_run();

    blank_output_devices(machine, hooks);
    hooks.let_events_run();
}

// The two panels are tested separately, so one call resets both when both are open.
void reset_panels(Machine& machine, EngineHooks& hooks) {
    if (machine.power_on != 1) return;
    set_walker_background_if_open(machine, hooks, walker_white);
    if (machine.switch_panel_open()) reset_switch_panel(hooks);
    if (machine.keypad_open()) reset_keypad(hooks);
}

}  // namespace ondrakite
