// The assembler's opcode table against the engine's own decoder: every entry runs as the
// instruction and mode it names, and every other opcode is undefined.
#include "common/opcode_table.h"

#include <algorithm>
#include <string_view>

#include "engine/core/interpreter.h"
#include "engine/core/state_machine_error.h"
#include "engine/core/testing/engine_fixture.h"

namespace ondrakite {
namespace {

using enum AddressingMode;

constexpr int32_t code_at = 0x4000;
// Every two-byte operand is this word, whether the mode takes it as an address, a pointer's place
// or a value.
constexpr int32_t operand_word = 0x4100;
constexpr int32_t index = 0x0010;

// One data byte per mode, none equal to another, to an operand byte or to the complement of
// another (SUB and SUBC leave the complement in memory_data_register).
struct ModeData {
    // Serves as the key for data_of; modes without a memory operand have no row.
    AddressingMode mode;
    int32_t effective_address;
    int32_t value;
};
// The indirect rows follow from the first two: 0x4A at 0x4100 with a low byte of 0x00 points to
// 0x4A00, and 0x5B at 0x4110 points to 0x5B00. Changing either value moves those addresses too.
constexpr ModeData mode_data[] = {
    {absolute, operand_word, 0x4A},                // also the high byte of the pointer at $4100
    {indexed, operand_word + index, 0x5B},         // also the high byte of the pointer at $4110
    {indirect, 0x4A00, 0x44},
    {preindexed, 0x5B00, 0x55},
    {indirect_postindexed, 0x4A00 + index, 0x66},
};
constexpr int32_t immediate_value = 0x11;
// Unlike any value in mode_data, so a store to the wrong address or no store at all can be told
// from the data already there.
constexpr int32_t stored_accumulator = 0x77;

// Gives null for immediate, implied and big_immediate; callers must pick out those modes before
// using the result.
const ModeData* data_of(AddressingMode mode) {
    for (const ModeData& d : mode_data)
        if (d.mode == mode) return &d;
    return nullptr;
}

bool in(std::string_view mnemonic, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), mnemonic) != names.end();
}

class OpcodeTableAgainstEngine : public EngineTest {
protected:
    // Builds the same machine for each opcode, so no entry depends on the one before. Memory is
    // cleared first, then data, pointers and code are keyed.
    void prepare(const OpcodeEntry& entry) {
        init_memory_cells(machine.memory_cells);
        cpu = CpuState{};
        cpu.index_register = index;
        cpu.index_register_loaded = loaded;
        // In RAM well above the code and data, so pushes and pops do not touch them.
        cpu.stack_pointer = 0xE000;
        cpu.stack_pointer_loaded = loaded;
        // undefined() looks at the first box, which must come from the current run.
        hooks.message_boxes.clear();
        machine.machine_mode = MachineMode::run;
        cpu.accumulator = stored_accumulator;
        for (const ModeData& d : mode_data) key(d.effective_address, {d.value});
        // Low bytes of the two pointers, whose high bytes are the absolute and indexed data
        // values.
        key(operand_word + 1, {0x00});
        key(operand_word + index + 1, {0x00});
        if (entry.mode == immediate)
            key(code_at, {entry.opcode, immediate_value});
        else if (entry.mode == implied)
            key(code_at, {entry.opcode});
        else
            key(code_at, {entry.opcode, operand_word / 256, operand_word % 256});
    }

    // Tells this error from others by its reason text. The check for an empty list comes first
    // because the first box is then indexed.
    bool undefined() const {
        return !hooks.message_boxes.empty() &&
               hooks.message_boxes[0].text.find(state_machine_error_reason(error_undefined_opcode)) !=
                   std::string::npos;
    }

    // The adjustments for HALT and RTS must come after prepare, which resets the cpu.
    void run(const OpcodeEntry& entry) {
        prepare(entry);
        if (entry.mnemonic == "HALT") cpu.interrupt_request = 1;  // ends the wait at once
        if (entry.mnemonic == "RTS") cpu.subroutine_depth = 1;
        cpu.program_counter = code_at;
        execute_instruction(machine, hooks);
    }
};

// Each mode leads to a different value or address, so a table entry with the wrong mode shows in
// the data register, the stored cell or the program counter.
TEST_F(OpcodeTableAgainstEngine, EveryEntryRunsAsItsMnemonicAndMode) {
    for (const OpcodeEntry& e : opcode_table()) {
        SCOPED_TRACE(std::string(e.mnemonic) + " " + std::to_string(static_cast<int>(e.mode)));
        run(e);
        ASSERT_FALSE(undefined());
        EXPECT_EQ(cpu.current_instruction_address, code_at);
        const std::string_view m = e.mnemonic;
        const ModeData* d = data_of(e.mode);
        const int32_t next = code_at + e.length;

        if (in(m, {"JMP", "JSR"})) {
            EXPECT_EQ(cpu.program_counter, d->effective_address);
        } else if (in(m, {"JZ", "JNZ", "JN", "JNN", "JC", "JNC", "JO", "JNO"})) {
            // Either outcome is accepted, since the flags decide whether the jump is taken; one
            // not taken confirms the length.
            EXPECT_TRUE(cpu.program_counter == operand_word || cpu.program_counter == next);
        } else if (in(m, {"RTS", "RTI"})) {
            // They take the return address from the stack: only their length is not visible.
        } else {
            EXPECT_EQ(cpu.program_counter, next);
        }

        if (in(m, {"ADD", "ADDC", "AND", "OR", "XOR", "CMPA", "LDA", "SUB", "SUBC"})) {
            const int32_t expected = e.mode == immediate ? immediate_value : d->value;
            const bool complemented = in(m, {"SUB", "SUBC"});
            // The mask removes the high bits that ~ sets in an int: immediate SUB leaves ~0x11 &
            // 0xFF = 0xEE.
            EXPECT_EQ(cpu.memory_data_register, complemented ? (~expected & 0xFF) : expected);
        } else if (m == "STA") {
            EXPECT_EQ(cell(d->effective_address), stored_accumulator);
        } else if (in(m, {"BSTSP", "BSTX"})) {
            const int32_t stored = m == "BSTSP" ? cpu.stack_pointer : cpu.index_register;
            // Stored high byte first: 0xE000 becomes 0xE0 at 0x4100 and 0x00 at 0x4101.
            EXPECT_EQ(cell(operand_word) * 256 + cell(operand_word + 1), stored);
        } else if (in(m, {"BLDSP", "BLDX", "BLDIV"})) {
            const int32_t loaded_value = m == "BLDSP" ? cpu.stack_pointer
                                         : m == "BLDX" ? cpu.index_register
                                                       : cpu.interrupt_vector;
            // Big immediate loads the operand word itself, 0x4100; otherwise the word stored there
            // is loaded, 0x4A followed by 0x00.
            EXPECT_EQ(loaded_value, e.mode == big_immediate ? operand_word : 0x4A00);
        }
    }
}

TEST_F(OpcodeTableAgainstEngine, EveryOtherOpcodeIsUndefined) {
    // An int, because a uint8_t could not reach 256 and the loop would not end.
    for (int opcode = 0; opcode < 256; ++opcode) {
        const auto listed = std::find_if(opcode_table().begin(), opcode_table().end(),
                                         [&](const OpcodeEntry& e) { return e.opcode == opcode; });
        if (listed != opcode_table().end()) continue;
        SCOPED_TRACE(opcode);
        // Run as implied, so only the opcode byte is keyed, and the name "?" matches none of the
        // special cases in run.
        run(OpcodeEntry{"?", implied, static_cast<uint8_t>(opcode), 1});
        EXPECT_TRUE(undefined());
    }
}

}  // namespace
}  // namespace ondrakite
