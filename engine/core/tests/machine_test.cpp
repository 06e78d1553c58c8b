/*
 * Pins down the start-up state of a Machine and the small pure helpers around it. Cell lookups go
 * through MemoryCellTable, whose plain indexing is used for cells that exist and whose value_at,
 * breakpoint_at, marker_at and set_marker also accept addresses without a cell. The other tests
 * turn CPU flags into a status byte and back, and machine modes into words.
 */
#include "engine/core/machine.h"

#include <gtest/gtest.h>

namespace ondrakite {
namespace {

TEST(MemoryCells, StartUpFill) {
    Machine machine;
    const MemoryCellTable& cells = machine.memory_cells;
    struct Case { int32_t address; int32_t value; };
    // The samples sit on region edges: address 0 holds 0, unlike the ROM cells after it, and
    // 0x10000 is the last cell.
    for (Case c : {Case{0, 0}, {1, rom_empty_value}, {0x3FFF, rom_empty_value},
                   {0x4000, ram_unset_value}, {0xF000, ram_unset_value},
                   {0xF03F, ram_unset_value}, {0x10000, ram_unset_value}}) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(cells[c.address].cell_value, c.value);
        EXPECT_EQ(cells[c.address].cell_address, c.address);
        EXPECT_EQ(cells[c.address].breakpoint_flag, 0);
        EXPECT_EQ(cells[c.address].pc_marker, 0);
    }
    EXPECT_EQ(machine.power_on, 0);
    EXPECT_EQ(machine.clock_setting, 0);
    EXPECT_EQ(machine.cpu.current_instruction_address, 0);
}

TEST(MemoryCells, AddressesOutsideTheTableHaveNoCell) {
    Machine machine;
    MemoryCellTable& cells = machine.memory_cells;
    // A flag on the last cell exposes clamping: if 0x10001 were pulled back to 0x10000,
    // breakpoint_at would return breakpoint_set instead of 0.
    cells[0x10000].breakpoint_flag = breakpoint_set;
    for (int32_t address : {-1, -65536, 0x10001, 0x1FFFF, INT32_MAX, INT32_MIN}) {
        SCOPED_TRACE(address);
        EXPECT_FALSE(MemoryCellTable::has_cell(address));
        EXPECT_EQ(cells.value_at(address), ram_unset_value);
        EXPECT_EQ(cells.breakpoint_at(address), 0);
        cells.set_marker(address, pc_marker_set);
        EXPECT_EQ(cells.marker_at(address), 0);
    }
    EXPECT_EQ(cells.breakpoint_at(0x10000), breakpoint_set);
}

TEST(StatusByte, ComposeAndApply) {
    CpuState cpu;
    cpu.carry_flag = 1;
    cpu.negative_flag = 1;
    cpu.interrupt_mask = 1;
    // The three raised flags fill bits 0, 2 and 4: 1 + 4 + 16 = 0x15. Zero and overflow share bits
    // 1 and 3.
    EXPECT_EQ(compose_status_byte(cpu), 0x15);

    apply_status_byte(cpu, 0xFF);
    EXPECT_EQ(compose_status_byte(cpu), 0x1F);
    EXPECT_EQ(cpu.zero_flag, 1);
    EXPECT_EQ(cpu.overflow_flag, 1);

    apply_status_byte(cpu, 0xE0);  // bits 5-7 are ignored
    EXPECT_EQ(compose_status_byte(cpu), 0);
}

TEST(MachineMode, Words) {
    struct Case { int16_t mode; const char* word; };
    // Values outside 1 to 5 can reach the enum through the cast and must still give a word.
    for (Case c : {Case{1, "RUN"}, {2, "STEP"}, {3, "IDLE"}, {4, "RESET"}, {5, "POWER_OFF"},
                   {0, "ERROR"}, {6, "ERROR"}, {-1, "ERROR"}}) {
        EXPECT_EQ(mode_word(static_cast<MachineMode>(c.mode)), c.word);
    }
}

}  // namespace
}  // namespace ondrakite
