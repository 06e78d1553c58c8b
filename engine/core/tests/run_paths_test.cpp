// A RUN pass executes its instruction through the interpreter compiled into the run loop;
// stepping goes through execute_instruction. Both must leave the machine in the same state.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/machine.h"
#include "engine/core/run_loop.h"
#include "engine/core/testing/recording_hooks.h"

namespace ondrakite {
namespace {

struct Program {
    const char* name;
    std::vector<std::pair<int32_t, std::vector<int32_t>>> bytes;  // address, bytes from there
};

// Everything a program can leave behind, as text so that a difference reads well.
std::string machine_state(const Machine& machine) {
    const CpuState& c = machine.cpu;
    std::ostringstream out;
    out << "PC=" << c.program_counter << " AR=" << c.address_register << " IR=" << c.indirect_register
        << " SP=" << c.stack_pointer << " IV=" << c.interrupt_vector << " A=" << c.accumulator
        << " INS=" << c.instruction_register << " MAR=" << c.memory_address_register
        << " MDR=" << c.memory_data_register << " X=" << c.index_register << " depth=" << c.subroutine_depth
        << " status=" << compose_status_byte(c) << " loaded=" << c.stack_pointer_loaded
        << c.interrupt_vector_loaded << c.index_register_loaded << " request=" << c.interrupt_request
        << " current=" << c.current_instruction_address << " count=" << machine.instructions_executed << "\n";
    for (int32_t address = 0x4000; address <= 0x40FF; ++address)
        out << machine.memory_cells[address].cell_value << ' ';
    out << "\nstack ";
    for (int32_t address = 0xEFF0; address <= 0xF03F; ++address)
        out << machine.memory_cells[address].cell_value << ' ';
    return out.str();
}

// Runs the program from $4000 by Run, or by Step pressed whenever the loop parks, until it
// waits at HALT (then the panel is closed) or the loop has ended.
std::string run_program(const Program& program, MachineMode mode, bool message_window_open) {
    auto machine = std::make_unique<Machine>();
    RecordingHooks hooks(*machine);
    machine->power_on = 1;
    machine->machine_mode = MachineMode::reset;
    if (message_window_open) machine->windows.message_window_open = -1;
    for (const auto& [start, bytes] : program.bytes) {
        int32_t address = start;
        for (int32_t byte : bytes) machine->memory_cells[address++].cell_value = byte;
    }
    int steps_left = 20'000;
    std::function<void(RecordingHooks&)> step_again = [&](RecordingHooks& h) {
        if (machine->machine_mode != MachineMode::idle || --steps_left == 0) return h.close_panel();
        h.press_step();
        h.at_wait(h.waits() + 1, step_again);
    };
    if (mode == MachineMode::step) {
        hooks.at_wait(1, step_again);
        hooks.press_step(0x4000);
    } else {
        hooks.press_run(0x4000);
    }
    EXPECT_GT(steps_left, 0);
    return machine_state(*machine);
}

const Program programs[] = {
    {"counting loops",
     {{0x4000, {0xA0, 0x00, 0x03,    // BLDX #$0003
                0x90, 0xFD,          // LDA #$FD
                0x80,                // INCA
                0xD6, 0x40, 0x05,    // JNZ $4005
                0x83,                // DECX
                0xD6, 0x40, 0x05,    // JNZ $4005
                0x99, 0x40, 0x80,    // STA $4080
                0xA9, 0x40, 0x81,    // BSTX $4081
                0x01}}}},            // HALT
    {"indexed copy",
     {{0x4000, {0xA0, 0x00, 0x08,    // BLDX #$0008
                0x92, 0x40, 0xBF,    // LDA $40BF,X
                0x9A, 0x40, 0x7F,    // STA $407F,X
                0x83,                // DECX
                0xD6, 0x40, 0x03,    // JNZ $4003
                0x01}},              // HALT
      {0x40C0, {3, 10, 17, 24, 31, 38, 45, 52}}}},
    {"stack and subroutine",
     {{0x4000, {0x50, 0xEF, 0xFF,    // BLDSP #$EFFF
                0x90, 0x42,          // LDA #$42
                0xB2,                // PUSHA
                0xB3,                // PUSHSR
                0xC9, 0x40, 0x20,    // JSR $4020
                0x99, 0x40, 0x81,    // STA $4081
                0xB1,                // POPSR
                0xB0,                // POPA
                0x99, 0x40, 0x80,    // STA $4080
                0x01}},              // HALT
      {0x4020, {0x10, 0x10,          // ADD #$10
                0x70,                // shift left
                0x79,                // rotate right
                0xCF}}}},            // RTS
    {"arithmetic and flags",
     {{0x4000, {0x90, 0xF0,          // LDA #$F0
                0x10, 0x20,          // ADD #$20 (carry)
                0x18, 0x01,          // ADC #$01
                0x20, 0x05,          // SUB #$05
                0x28, 0x01,          // SBC #$01
                0x60, 0x07,          // CMP #$07
                0xE1, 0x40, 0x11,    // JC $4011
                0x81,                // DECA
                0x78,                // rotate left
                0x38, 0x81,          // OR #$81
                0x99, 0x40, 0x80,    // STA $4080
                0x01}}}},            // HALT
    {"indirect and output port",
     {{0x4000, {0x93, 0x40, 0x90,    // LDA ($4090)
                0x9B, 0x40, 0x92,    // STA ($4092)
                0x99, 0xF0, 0x20,    // STA $F020
                0x91, 0xF0, 0x20,    // LDA $F020 (refused)
                0x99, 0x40, 0x81,    // STA $4081
                0x01}},              // HALT
      {0x4090, {0x40, 0xA0, 0x40, 0xB0}},
      {0x40A0, {0x5A}}}},
    {"state machine error", {{0x4000, {0x80, 0x82, 0x80}}}},  // INCA; INCX unloaded; INCA
    {"jump to address 0", {{0x4000, {0x80, 0xC1, 0x00, 0x00}}}},  // INCA; JMP $0000
};

TEST(RunPaths, RunAndStepLeaveTheSameMachine) {
    for (const Program& program : programs) {
        SCOPED_TRACE(program.name);
        const std::string run = run_program(program, MachineMode::run, false);
        EXPECT_EQ(run_program(program, MachineMode::step, false), run);
        EXPECT_EQ(run_program(program, MachineMode::step, true), run);
    }
}

TEST(RunPaths, TheCountLeavesOutABreakpointStop) {
    Machine machine;
    RecordingHooks hooks(machine);
    machine.power_on = 1;
    machine.machine_mode = MachineMode::reset;
    int32_t address = 0x4000;
    for (int32_t byte : {0x80, 0x80, 0x80, 0x01}) machine.memory_cells[address++].cell_value = byte;
    machine.memory_cells[0x4002].breakpoint_flag = breakpoint_set;
    hooks.at_wait(1, [&](RecordingHooks& h) {
        EXPECT_EQ(machine.instructions_executed, 2u);  // stopped before the third
        h.press_run();
    });
    hooks.press_run(0x4000);
    EXPECT_EQ(machine.instructions_executed, 4u);  // INCA three times and HALT
}

}  // namespace
}  // namespace ondrakite
