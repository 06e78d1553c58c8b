#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace ondrakite {

// The addressing modes by the names of the assembler editor's insert menus.
enum class AddressingMode {
    implied,
    immediate,
    big_immediate,
    absolute,
    indexed,
    indirect,
    preindexed,
    indirect_postindexed,
};

// One opcode of the processor: its mnemonic, mode, value and length in bytes (the opcode and
// its operand). The engine decodes with its own switch; a test holds the two together.
struct OpcodeEntry {
    std::string_view mnemonic;  // upper case
    AddressingMode mode;
    uint8_t opcode;
    uint8_t length;
};

// The 79 opcodes, in ascending order of value.
std::span<const OpcodeEntry> opcode_table();

// Bytes an instruction of that mode takes: 1 Implied, 2 Immediate, else 3.
int instruction_length(AddressingMode mode);

// The entry of that mnemonic (matched without regard to case) and mode, if the processor has it.
std::optional<OpcodeEntry> find_opcode(std::string_view mnemonic, AddressingMode mode);

// True when the processor has an instruction of that name (without regard to case).
bool is_mnemonic(std::string_view mnemonic);

// True when every mode of the mnemonic is Implied (it takes no operand).
bool takes_no_operand(std::string_view mnemonic);

}  // namespace ondrakite
