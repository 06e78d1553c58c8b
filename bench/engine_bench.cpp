// engine_bench FILE START [MAX_INSTRUCTIONS]
//
// Loads a memory image file into a powered-on machine with no window open, runs it from
// the hexadecimal address START at full speed and reports how fast the engine went.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "common/hex_format.h"
#include "common/memory_image_file.h"
#include "engine/core/cpu_reset.h"
#include "engine/core/engine_hooks.h"
#include "engine/core/machine.h"
#include "engine/core/power_images.h"
#include "engine/core/run_loop.h"

using namespace ondrakite;

namespace {

constexpr uint64_t default_max_instructions = 200'000'000;
// Calls of let_events_run that are skipped between two event passes at most.
constexpr int32_t max_pump_budget = 1 << 30;
// Every RUN pass makes at least this many calls of let_events_run, one of them after its
// instruction.
constexpr uint64_t pumps_per_run_pass = 3;

// The seam with nothing behind it. The event pass checks the machine's instruction count
// and ends the run, as the power switch would, once MAX_INSTRUCTIONS have run; its pump
// budget reaches no further than the pass that runs the last of them, so the stop is
// exact. HALT's wait for events ends the run by switching the power off, which keeps
// memory as the program left it.
class BenchHooks final : public EngineHooks {
public:
    BenchHooks(Machine& machine, uint64_t max_instructions)
        : machine_(machine), max_instructions_(max_instructions) {}

    void process_pending_events() override {
        const uint64_t executed = machine_.instructions_executed;
        if (executed >= max_instructions_) {
            machine_.power_on = 0;
            machine_.machine_mode = MachineMode::power_off;
            return;
        }
        const uint64_t passes_left = max_instructions_ - executed;
        const uint64_t skip = (passes_left - 1) * pumps_per_run_pass;
        skip_event_pumps(static_cast<int32_t>(std::min<uint64_t>(skip, max_pump_budget)));
    }
    void wait_for_events() override { machine_.power_on = 0; }

    int32_t show_message_box(std::string_view text, int32_t, std::string_view title) override {
        std::cerr << title << ": " << text << '\n';
        return 1;
    }
    // No device is plugged in: the value lands in the port's cell and goes no further.
    void write_output_port(int32_t address, int32_t value) override {
        machine_.memory_cells[address].cell_value = value;
    }

    void post_step_message(int16_t, int16_t, int16_t, int32_t) override {}
    void update_register_display() override {}
    void update_panel_lamps(int32_t, int32_t) override {}
    int32_t read_address_switches() override { return 0; }
    int32_t read_data_switches() override { return 0; }
    void set_control_enabled(PanelControl, bool) override {}
    void set_control_picture(PanelControl, int32_t) override {}
    void set_control_colour(PanelControl, int32_t) override {}
    void show_keypad_address_data(int32_t, int32_t) override {}
    void clear_keypad_display() override {}
    void return_keypad_to_address_entry() override {}
    void refresh_memory_views() override {}
    void set_memory_walker_background(int32_t) override {}
    void refresh_port_monitor() override {}
    void terminal_memory_written(int32_t, int32_t) override {}
    void init_text_terminal() override {}
    void blank_memory_mapped_display() override {}
    void output_led_display(int32_t) override {}
    void show_segment_digit(int, int, int32_t) override {}
    void trap_paper_tape_calls() override {}
    void reset_calculator_display() override {}
    void release_big_red_button() override {}
    void play_click_sound() override {}
    void play_power_on_sound() override {}
    void play_tape_sound() override {}
    void set_status_text(std::string_view, std::string_view) override {}

private:
    Machine& machine_;
    uint64_t max_instructions_;
};

int usage(const char* problem) {
    std::cerr << "engine_bench: " << problem << "\nusage: engine_bench FILE START [MAX_INSTRUCTIONS]\n"
              << "  FILE  a memory image file; START  the hexadecimal run address\n";
    return 2;
}

bool parse_number(const std::string& text, int base, uint64_t& number) {
    if (text.empty()) return false;
    char* end = nullptr;
    number = std::strtoull(text.c_str(), &end, base);
    return *end == '\0' && text[0] != '-';
}

std::string cell_text(int32_t value) {
    if (value == ram_unset_value) return "$XX";
    if (value == rom_empty_value) return "$##";
    return hex2(value);
}

void print_report(const Machine& machine, uint64_t instructions, double seconds) {
    const CpuState& cpu = machine.cpu;
    std::printf("instructions %llu\n", static_cast<unsigned long long>(instructions));
    std::printf("seconds %.6f\n", seconds);
    std::printf("mips %.2f\n", seconds > 0 ? static_cast<double>(instructions) / seconds / 1e6 : 0.0);
    std::printf("registers A=%s X=%s SP=%s PC=%s IV=%s C=%d Z=%d N=%d O=%d I=%d\n", hex2(cpu.accumulator).c_str(),
                hex4(cpu.index_register).c_str(), hex4(cpu.stack_pointer).c_str(),
                hex4(cpu.program_counter).c_str(), hex4(cpu.interrupt_vector).c_str(), cpu.carry_flag,
                cpu.zero_flag, cpu.negative_flag, cpu.overflow_flag, cpu.interrupt_mask);
    std::string memory = "memory $4000";
    for (int32_t address = 0x4000; address <= 0x400F; ++address)
        memory += " " + cell_text(machine.memory_cells[address].cell_value);
    std::printf("%s\n", memory.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) return usage("wrong number of arguments");
    std::string start_text = argv[2];
    if (!start_text.empty() && start_text[0] == '$') start_text.erase(0, 1);
    uint64_t start = 0;
    if (!parse_number(start_text, 16, start) || start > 0xFFFF) return usage("START is not a hexadecimal address");
    uint64_t max_instructions = default_max_instructions;
    if (argc == 4 && !parse_number(argv[3], 10, max_instructions))
        return usage("MAX_INSTRUCTIONS is not a decimal count");

    MemoryImageFile image;
    switch (read_memory_image_file(argv[1], image)) {
        case ImageFileStatus::unreadable: std::cerr << "engine_bench: cannot read " << argv[1] << '\n'; return 1;
        case ImageFileStatus::damaged: std::cerr << "engine_bench: damaged file " << argv[1] << '\n'; return 1;
        case ImageFileStatus::loaded: break;
    }

    Machine machine;
    BenchHooks hooks(machine, max_instructions);
    VideoNoise noise;
    machine.power_on = 1;
    power_up_memory(machine, hooks, noise, "");
    reset_cpu(machine, hooks);
    machine.machine_mode = MachineMode::reset;
    int32_t address = image.start_address;
    for (int32_t value : image.values) machine.memory_cells[address++].cell_value = value;
    machine.clock_setting = 0;

    const auto began = std::chrono::steady_clock::now();
    if (max_instructions > 0) run_or_step(machine, hooks, MachineMode::run, static_cast<int32_t>(start));
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;

    print_report(machine, machine.instructions_executed, took.count());
    return 0;
}
