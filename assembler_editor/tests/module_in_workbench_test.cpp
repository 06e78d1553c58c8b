// A module the assembler wrote, loaded by the workbench's Load RAM window, runs in the machine.
#include "assembler_editor/asm/assemble_file.h"
#include "engine/core/run_loop.h"
#include "workbench/modules/load_ram_window.h"
#include "workbench/testing/module_tools_fixture.h"

namespace ondrakite {
namespace {

using AssembledModule = ModuleToolsTest;

TEST_F(AssembledModule, LoadRamLoadsItAndItRuns) {
    power_on();
    // The loop stores A at table + X while A counts down and X up: 3 at $4020, 2 at $4021, 1 at
    // $4022. DECA then reaches 0, JNZ falls through and JMP 0 ends the run.
    write_data_file("count.asm",
                    "        .ORG $4000\r\n"
                    "start:  BLDX #0\r\n"
                    "        LDA #3\r\n"
                    "loop:   STA table, X   # 3, 2, 1 into the table\r\n"
                    "        INCX\r\n"
                    "        DECA\r\n"
                    "        JNZ loop\r\n"
                    "        JMP 0\r\n"
                    "        .ORG $4020\r\n"
                    "table:  .BYTE 3\r\n"
                    "        .END start\r\n");
    // The loader below needs the count.ram that this call writes, so a failed assembly stops the
    // test here.
    ASSERT_EQ(assembler::assemble_file(data("count.asm").toStdString()).code, 0);

    LoadRamWindow* loader = open_load_ram(tools);
    add_listed_file(loader, "count.ram");
    control(loader, "Load_Command")->click();
    EXPECT_TRUE(message_texts().isEmpty());
    EXPECT_EQ(state.machine.memory_cells[0x4000].cell_value, 0xA0);  // BLDX #
    EXPECT_EQ(state.machine.memory_cells[0x4010].cell_value, ram_unset_value);  // the gap between blocks

    state.machine.machine_mode = MachineMode::reset;
    state.machine.previous_mode = MachineMode::reset;
    run_or_step(state.machine, hooks, MachineMode::run, 0x4000);
    // The .BYTE already put 3 in this cell, so it is the next two cells that prove the loop ran.
    EXPECT_EQ(state.machine.memory_cells[0x4020].cell_value, 3);
    EXPECT_EQ(state.machine.memory_cells[0x4021].cell_value, 2);
    EXPECT_EQ(state.machine.memory_cells[0x4022].cell_value, 1);
    // The run was started in run mode; finding reset again shows that the program got as far as
    // its JMP 0.
    EXPECT_EQ(state.machine.machine_mode, MachineMode::reset);
}

}  // namespace
}  // namespace ondrakite
