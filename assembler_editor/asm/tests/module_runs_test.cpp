// An assembled module, loaded into the machine's memory as a module file is, runs.
#include <gtest/gtest.h>

#include "assembler_editor/asm/assemble_file.h"
#include "assembler_editor/asm/tests/assembly_fixture.h"
#include "common/memory_image_file.h"
#include "common/testing/temp_folder.h"
#include "engine/core/machine.h"
#include "engine/core/run_loop.h"
#include "engine/core/testing/recording_hooks.h"

namespace ondrakite::assembler {
namespace {

using testing_support::TempFolder;

// Carries a program from source text through the module file to its effects in memory. It loads 5,
// adds 3 and stores the 8 at result ($4100); with X at 2 it stores the 8 again at table + 2, which
// is $4101 + 2 = $4103.
TEST(ModuleRuns, AnAssembledProgramRunsInTheMachine) {
    TempFolder folder;
    const std::string path = folder.write("sum.asm", testing::source({
        "three   .EQU 3",
        "        .ORG $4000",
        "start:  LDA #5",
        "        ADD #three",
        "        STA result",
        "        BLDX #2",
        "        STA table, X",
        "        JMP 0          # back to the reset address",
        "        .ORG $4100",
        "result: .BYTE 1",
        "table:  .BYTE 3",
        "        .END start",
    }));
    ASSERT_EQ(assemble_file(path).code, 0);

    MemoryImageFile module;
    ASSERT_EQ(read_memory_image_file(folder.file("sum.ram"), module), ImageFileStatus::loaded);
    Machine machine;
    RecordingHooks hooks(machine);
    machine.power_on = 1;
    machine.machine_mode = MachineMode::reset;
    machine.previous_mode = MachineMode::reset;
    // The first value belongs at start_address, so value k goes to cell start_address + k; gap
    // markers are copied like bytes.
    for (std::size_t k = 0; k < module.values.size(); ++k)
        machine.memory_cells[module.start_address + static_cast<int32_t>(k)].cell_value = module.values[k];
    // $4050 lies between the code at $4000 and the data at $4100, so the file's gap marker must
    // arrive as the machine's own unset value.
    EXPECT_EQ(machine.memory_cells[0x4050].cell_value, ram_unset_value);  // the gap

    run_or_step(machine, hooks, MachineMode::run, 0x4000);
    EXPECT_EQ(hooks.stalls(), 0);
    EXPECT_EQ(machine.memory_cells[0x4100].cell_value, 8);
    EXPECT_EQ(machine.memory_cells[0x4103].cell_value, 8);
    // The cell just before the indexed store stays 0, which shows that X was added in full.
    EXPECT_EQ(machine.memory_cells[0x4102].cell_value, 0);
    // The final JMP 0 brings the machine back to reset, and the run ends there.
    EXPECT_EQ(machine.machine_mode, MachineMode::reset);
}

}  // namespace
}  // namespace ondrakite::assembler
