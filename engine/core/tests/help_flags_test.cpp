// The help's instruction set says which flags each instruction sets; a learner trusts that
// table, so it is held against what the interpreter does.
#include <cstdlib>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/interpreter.h"
#include "engine/core/testing/engine_fixture.h"

namespace ondrakite {
namespace {

struct HelpRow {
    std::string line;
    std::string mode;
    int32_t opcode = 0;
    std::set<char> flags;  // of C, Z, N, O, I
};

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The rows "| mnemonic | mode | $opcode | bytes | flags | what it does |" of the help file.
std::vector<HelpRow> instruction_rows() {
    const char* source = std::getenv("ONDRAKITE_SOURCE_DIR");
    std::ifstream in(std::string(source ? source : ".") + "/data/help/zelko.hlp");
    std::vector<HelpRow> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> cells;
        std::stringstream cut(line);
        for (std::string cell; std::getline(cut, cell, '|');) cells.push_back(trimmed(cell));
        if (cells.size() < 7 || cells[3].size() != 3 || cells[3][0] != '$') continue;
        HelpRow row{line, cells[2], std::stoi(cells[3].substr(1), nullptr, 16), {}};
        if (cells[5] != "none")
            for (char c : cells[5])
                if (c != ' ') row.flags.insert(c);
        rows.push_back(row);
    }
    return rows;
}

std::set<char> changed_flags(const CpuState& before, const CpuState& after) {
    std::set<char> changed;
    if (before.carry_flag != after.carry_flag) changed.insert('C');
    if (before.zero_flag != after.zero_flag) changed.insert('Z');
    if (before.negative_flag != after.negative_flag) changed.insert('N');
    if (before.overflow_flag != after.overflow_flag) changed.insert('O');
    if (before.interrupt_mask != after.interrupt_mask) changed.insert('I');
    return changed;
}

class HelpFlags : public EngineTest {
protected:
    // Values that reach every flag: equal pairs, sums of $100, signs and zero. Memory and
    // pointers hold only $40-$EE, so every address an operand forms lies in RAM.
    static constexpr int32_t register_values[] = {0x00, 0x01, 0x40, 0x41, 0x7F, 0x80, 0xBF, 0xC0, 0xEE, 0xFF};
    static constexpr int32_t memory_values[] = {0x40, 0x41, 0x7F, 0x80, 0xC0, 0xEE};

    template <std::size_t n>
    int32_t pick(const int32_t (&values)[n]) {
        return values[std::uniform_int_distribution<std::size_t>(0, n - 1)(random)];
    }

    void fill_ram() {
        for (int32_t address = 0x4000; address <= 0xEFFF; ++address)
            machine.memory_cells[address].cell_value = pick(memory_values);
    }

    // A state from which one instruction at $4000 reads its operands from RAM: X small
    // where it indexes, the stack and the interrupt vector loaded.
    void prepare(const HelpRow& row) {
        cpu.accumulator = pick(register_values);
        cpu.carry_flag = random() & 1;
        cpu.zero_flag = random() & 1;
        cpu.negative_flag = random() & 1;
        cpu.overflow_flag = random() & 1;
        cpu.interrupt_mask = random() & 1;
        cpu.interrupt_request = 0;
        static constexpr int32_t implied_x[] = {0x0000, 0x0001, 0x7FFF, 0x8000, 0xFFFF};
        cpu.index_register = row.mode == "Implied" ? pick(implied_x) : int32_t(random() % 16);
        cpu.index_register_loaded = loaded;
        cpu.stack_pointer = 0x8000;
        cpu.stack_pointer_loaded = loaded;
        cpu.interrupt_vector = 0x9000;
        cpu.interrupt_vector_loaded = loaded;
        cpu.subroutine_depth = 5;
        key(0x4000, {row.opcode, pick(register_values), 0x50});
        if (row.mode != "Immediate") machine.memory_cells[0x4001].cell_value = 0x50;
        cpu.program_counter = 0x4000;
    }

    std::mt19937 random{20261226};
};

TEST_F(HelpFlags, EveryRowNamesExactlyTheFlagsItsInstructionSets) {
    const std::vector<HelpRow> rows = instruction_rows();
    ASSERT_EQ(rows.size(), 79u);
    fill_ram();
    for (const HelpRow& row : rows) {
        if (row.opcode == 0x01) continue;  // HALT waits; it sets none
        SCOPED_TRACE(row.line);
        std::set<char> seen;
        for (int trial = 0; trial < 300; ++trial) {
            prepare(row);
            const CpuState before = cpu;
            execute_instruction(machine, hooks);
            ASSERT_TRUE(hooks.message_boxes.empty()) << "an error in trial " << trial;
            for (char flag : changed_flags(before, cpu)) seen.insert(flag);
        }
        EXPECT_EQ(seen, row.flags);
    }
}

}  // namespace
}  // namespace ondrakite
