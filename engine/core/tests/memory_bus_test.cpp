/*
 * Makes bus accesses with read_memory, read_word and write_memory and checks what they leave in
 * the cpu registers, the memory cells and the log that hooks keeps. A test puts an address into
 * the register its BusMode names, makes the access, then compares registers, cells and logged
 * calls or posts. A refused access raises no error: the data register or the cell simply keeps its
 * value, though a pointer the mode moves still moves. Memory, registers and log carry over within
 * a test, so the loops seed or clear what they compare.
 */
#include "engine/core/memory_bus.h"

#include "engine/core/testing/engine_fixture.h"

namespace ondrakite {
namespace {

using MemoryBus = EngineTest;

// The addresses sit on both sides of each border: a write is stored from 0x4000 to 0xEFFF, handed
// to the output hook from 0xF020 to 0xF03F, and dropped elsewhere.
TEST_F(MemoryBus, WritesByAddress) {
    struct Case { int32_t address; bool stores; bool dispatched; };
    const Case cases[] = {
        {-1, false, false},     {0x0000, false, false}, {0x3FFF, false, false},
        {0x4000, true, false},  {0xEFFF, true, false},  {0xF000, false, false},
        {0xF01F, false, false}, {0xF020, false, true},  {0xF03F, false, true},
        {0xF040, false, false}, {0x10000, false, false}, {0x7FFFFFFF, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        hooks.clear_log();
        // Taken before the write, so that a refused write can be compared with the old contents.
        const int32_t before = machine.memory_cells.value_at(c.address);
        cpu.address_register = c.address;
        write_memory(machine, hooks, BusMode::via_address_register, 0x5A);
        EXPECT_EQ(cpu.memory_address_register, c.address);
        // The register advances even when the write is refused. wrap_add is needed for 0x7FFFFFFF,
        // where a plain + 1 would overflow a signed integer.
        EXPECT_EQ(cpu.address_register, wrap_add(c.address, 1));
        // For a dispatched address the cell is left unchecked; the count of hook writes decides
        // that case.
        if (MemoryCellTable::has_cell(c.address) && !c.dispatched) {
            EXPECT_EQ(cell(c.address), c.stores ? 0x5A : before);
        }
        EXPECT_EQ(hooks.output_writes.size(), c.dispatched ? 1u : 0u);
    }
}

// Reads are accepted from 0x0000 to 0xF01F, which takes in addresses that refuse writes, and
// refused from 0xF020 up.
TEST_F(MemoryBus, ReadsByAddress) {
    struct Case { int32_t address; bool readable; };
    const Case cases[] = {
        {-2, false}, {0x0000, true}, {0x3FFF, true}, {0x4000, true}, {0xEFFF, true},
        {0xF000, true}, {0xF01F, true}, {0xF020, false}, {0xF03F, false}, {0xF040, false},
        {0x10000, false}, {0x10101, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        if (MemoryCellTable::has_cell(c.address)) machine.memory_cells[c.address].cell_value = 0x42;
        // Differs from the 0x42 put in the cell, so a refused read shows up as 0x99 staying in the
        // register.
        cpu.memory_data_register = 0x99;
        cpu.indirect_register = c.address;
        read_memory(machine, hooks, BusMode::via_indirect_register);
        EXPECT_EQ(cpu.memory_data_register, c.readable ? 0x42 : 0x99);
    }
}

// The register gets the value held before the read changes the port: port 7 holding 65 delivers 65
// and is left at 255, port 8 is left at 0, and port 0 keeps its 65.
TEST_F(MemoryBus, InputPortReadEffects) {
    struct Case {
        int port; int32_t held; int32_t left; bool clicks;
    };
    const Case cases[] = {
        {2, 1, 0, true},   // big red button pressed: released by the read
        {2, 0, 0, false},
        {2, 7, 7, false},  // only the value 1 releases it
        {7, 65, 255, false},
        {8, 65, 0, false},
        {0, 65, 65, false},
    };
    machine.windows.port_monitor_open = -1;
    machine.input_ports[big_red_button_port].plugged = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.port);
        hooks.clear_log();
        // Set again for each case, because the first one clears it and the others must show it
        // untouched.
        machine.big_red_latched = -1;
        const int32_t address = input_port_base + c.port;
        machine.memory_cells[address].cell_value = c.held;
        cpu.indirect_register = address;
        read_memory(machine, hooks, BusMode::via_indirect_register);
        EXPECT_EQ(cpu.memory_data_register, c.held);
        EXPECT_EQ(cell(address), c.left);
        EXPECT_EQ(called("play_click_sound()"), c.clicks);
        EXPECT_EQ(called("release_big_red_button()"), c.clicks);
        EXPECT_EQ(machine.big_red_latched, c.clicks ? 0 : -1);
        // The refresh has to be the last call, after the port's own effects, so that the monitor
        // is told once the cell has its final value.
        EXPECT_EQ(hooks.calls.back(), "refresh_port_monitor()");
    }
}

// Clearing the latch does not depend on the port monitor window, whereas the hook calls seen in
// the previous test do not happen here.
TEST_F(MemoryBus, BigRedLatchClearsWithTheWindowClosed) {
    machine.big_red_latched = -1;
    key(0xF002, {1});
    cpu.indirect_register = 0xF002;
    read_memory(machine, hooks, BusMode::via_indirect_register);
    EXPECT_EQ(machine.big_red_latched, 0);
    EXPECT_FALSE(called("release_big_red_button()"));
    EXPECT_FALSE(called("refresh_port_monitor()"));  // monitor closed
}

// A stack read moves the pointer first and reads at the new address. From 0xEFFF it therefore
// reads the first input port, and from 0xF01F it lands on 0xF020, where reads are refused.
TEST_F(MemoryBus, StackReadsAtThePortBoundary) {
    key(0xF000, {0x33});
    machine.windows.port_monitor_open = -1;
    cpu.stack_pointer = 0xEFFF;
    read_memory(machine, hooks, BusMode::via_stack_pointer);
    EXPECT_EQ(cpu.stack_pointer, 0xF000);
    EXPECT_EQ(cpu.memory_data_register, 0x33);
    EXPECT_TRUE(called("refresh_port_monitor()"));

    cpu.stack_pointer = 0xF01F;
    read_memory(machine, hooks, BusMode::via_stack_pointer);
    EXPECT_EQ(cpu.memory_address_register, 0xF020);
    EXPECT_EQ(cpu.memory_data_register, 0x33);  // refused: unchanged
}

// The pointer goes from -3 to -2 without being wrapped into 16 bits, and the negative address is
// refused.
TEST_F(MemoryBus, StackPointerBelowZeroReadsNothing) {
    cpu.stack_pointer = -3;
    cpu.memory_data_register = 0x77;
    read_memory(machine, hooks, BusMode::via_stack_pointer);
    EXPECT_EQ(cpu.memory_address_register, -2);
    EXPECT_EQ(cpu.memory_data_register, 0x77);
}

// The high byte is read first and the two halves may lie in different regions: 0x12 from RAM and
// 0x34 from a port give 0x1234. The program counter moves by one for each byte.
TEST_F(MemoryBus, ReadWordAcrossTheTopOfRam) {
    key(0xEFFF, {0x12});
    key(0xF000, {0x34});
    cpu.program_counter = 0xEFFF;
    read_word(machine, hooks, BusMode::via_program_counter);
    EXPECT_EQ(cpu.address_register, 0x1234);
    EXPECT_EQ(cpu.program_counter, 0xF001);
}

// The bytes are combined without masking: a marker of 256 as the high byte gives 256 * 256 + 0x10
// = 0x10010. The word lands in indirect_register here, not in address_register as with the program
// counter.
TEST_F(MemoryBus, MarkerBytesMakeAWordPastTheTable) {
    key(0x5000, {ram_unset_value, 0x10});
    cpu.address_register = 0x5000;
    read_word(machine, hooks, BusMode::via_address_register);
    EXPECT_EQ(cpu.indirect_register, 0x10010);
}

// Both ends of the window are inclusive. The cell is written in each case; the plug and the window
// decide only whether the hook is called.
TEST_F(MemoryBus, TerminalHookOnlyInsideItsWindowWhilePlugged) {
    machine.terminal.video_window_start = 0xEE00;
    machine.terminal.video_window_end = 0xEFFF;
    struct Case { int32_t address; bool plugged; bool hooked; };
    // The first element names Case so that the type of the list can be deduced; the others then
    // convert to it.
    for (Case c : {Case{0xEE00, true, true}, {0xEFFF, true, true}, {0xEDFF, true, false},
                   {0xEE00, false, false}}) {
        SCOPED_TRACE(c.address);
        hooks.clear_log();
        machine.output_ports[memory_mapped_display_port].plugged = c.plugged ? 1 : 0;
        cpu.indirect_register = c.address;
        write_memory(machine, hooks, BusMode::via_indirect_register, 0x41);
        EXPECT_EQ(cell(c.address), 0x41);
        EXPECT_EQ(called("terminal_memory_written(" + std::to_string(c.address) + ",65)"), c.hooked);
    }
}

// A value wider than a byte must reach the output hook whole.
TEST_F(MemoryBus, OutputPortValueStaysUnmasked) {
    cpu.address_register = 0xF020;
    write_memory(machine, hooks, BusMode::via_address_register, 0x20000);
    // Asserted, since the next line indexes the first write.
    ASSERT_EQ(hooks.output_writes.size(), 1u);
    EXPECT_EQ(hooks.output_writes[0], std::make_pair(0xF020, 0x20000));
}

// A cell that was not written yields the marker, and the bus adds a third post, 125, after its two
// usual ones.
TEST_F(MemoryBus, NarrationOfAMarkerRead) {
    open_message_window();
    machine.machine_mode = MachineMode::step;
    cpu.address_register = 0x4000;
    read_memory(machine, hooks, BusMode::via_address_register);
    EXPECT_EQ(cpu.memory_data_register, ram_unset_value);
    const std::vector<NarrationPost> expected = {{0, 108, 147, 0}, {0, 233, 142, 0}, {0, 125, 0, 0}};
    EXPECT_EQ(hooks.posts, expected);
}

// The normal posts for the access come first and the refusal, 126, follows them.
TEST_F(MemoryBus, RefusedAccessesPostTheirNarration) {
    open_message_window();
    machine.machine_mode = MachineMode::step;
    cpu.stack_pointer = 0x3000;
    write_memory(machine, hooks, BusMode::via_stack_pointer, 1);
    EXPECT_EQ(cpu.stack_pointer, 0x2FFF);  // the pointer still moves
    const std::vector<NarrationPost> expected = {{0, 104, 147, 0}, {0, 83, 142, 0}, {0, 126, 0, 0}};
    EXPECT_EQ(hooks.posts, expected);
}

// Each output port has a text of its own, told the port's address; other refused writes
// share one.
TEST_F(MemoryBus, AWriteToAnOutputPortNarratesThePortAndItsDevice) {
    open_message_window();
    machine.machine_mode = MachineMode::step;
    // An output port's text number is 300 plus its offset from 0xF020: 0xF028 gives 308 and 0xF03F
    // gives 331.
    const struct {
        int32_t address;
        NarrationPost last;
    } cases[] = {
        {0xF020, {0, 300, 0, 0xF020}},
        {0xF028, {0, 308, 0, 0xF028}},
        {0xF03F, {0, 331, 0, 0xF03F}},
        {0xF000, {0, 126, 0, 0}},  // an input port
        {0xF040, {0, 126, 0, 0}},  // above the ports
        {0x1000, {0, 126, 0, 0}},  // ROM
    };
    for (const auto& c : cases) {
        hooks.posts.clear();
        cpu.address_register = c.address;
        write_memory(machine, hooks, BusMode::via_address_register, 7);
        ASSERT_FALSE(hooks.posts.empty());
        EXPECT_EQ(hooks.posts.back(), c.last) << c.address;
    }
}

// Each read breaks one of the two conditions, first the mode and then the window. The posts are
// not cleared in between, so the single check at the end covers both reads.
TEST_F(MemoryBus, SilentOutsideStepOrWithTheMessageWindowClosed) {
    cpu.address_register = 0x4000;
    machine.machine_mode = MachineMode::run;
    open_message_window();
    read_memory(machine, hooks, BusMode::via_address_register);
    machine.machine_mode = MachineMode::step;
    machine.windows.message_window_open = 0;
    read_memory(machine, hooks, BusMode::via_address_register);
    EXPECT_TRUE(hooks.posts.empty());
}

}  // namespace
}  // namespace ondrakite
