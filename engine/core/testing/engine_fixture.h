#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "engine/core/machine.h"
#include "engine/core/testing/recording_hooks.h"

namespace ondrakite {

// A powered machine with the fake seam, memory keyed from the panel (straight into the
// cells), and nothing open unless a test opens it.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() : hooks(machine) {
        machine.power_on = 1;
        machine.machine_mode = MachineMode::reset;
        machine.previous_mode = MachineMode::reset;
    }

    void key(int32_t address, std::initializer_list<int32_t> bytes) {
        for (int32_t byte : bytes) machine.memory_cells[address++].cell_value = byte;
    }
    int32_t cell(int32_t address) const { return machine.memory_cells[address].cell_value; }

    void open_message_window() { machine.windows.message_window_open = -1; }

    bool called(const std::string& call) const {
        return std::find(hooks.calls.begin(), hooks.calls.end(), call) != hooks.calls.end();
    }
    int count_calls(const std::string& call) const {
        return static_cast<int>(std::count(hooks.calls.begin(), hooks.calls.end(), call));
    }

    Machine machine;
    RecordingHooks hooks;
    CpuState& cpu = machine.cpu;
};

}  // namespace ondrakite
