/*
 * Holds the instruction set as one constant table and answers lookups by scanning it in order.
 * Each row joins a mnemonic and an addressing mode to an opcode, and its length is derived from
 * the mode. One mnemonic can fill several rows, so finding an opcode needs both name and mode,
 * while the other queries look at the name alone. The table is handed out as a read-only span that
 * stays valid while the program runs.
 */
#include "common/opcode_table.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace ondrakite {

namespace {

using enum AddressingMode;

// The last case takes in every mode not named here, big_immediate included: LDA immediate has
// length 2, BLDX big_immediate 3. A mode added later gets 3 unless it is named.
constexpr uint8_t length_of(AddressingMode mode) {
    return mode == implied ? 1 : mode == immediate ? 2 : 3;
}

constexpr OpcodeEntry op(std::string_view mnemonic, AddressingMode mode, uint8_t opcode) {
    return {mnemonic, mode, opcode, length_of(mode)};
}

// The size must match the number of rows. Too small a number does not compile; too large a one
// does, and leaves default entries at the end that the searches would also visit.
constexpr std::array<OpcodeEntry, 79> table{{
    op("NOP", implied, 0x00),
    op("HALT", implied, 0x01),
    op("SETIM", implied, 0x08),
    op("CLRIM", implied, 0x09),
    op("ADD", immediate, 0x10), op("ADD", absolute, 0x11), op("ADD", indexed, 0x12),
    op("ADDC", immediate, 0x18), op("ADDC", absolute, 0x19), op("ADDC", indexed, 0x1A),
    op("SUB", immediate, 0x20), op("SUB", absolute, 0x21), op("SUB", indexed, 0x22),
    op("SUBC", immediate, 0x28), op("SUBC", absolute, 0x29), op("SUBC", indexed, 0x2A),
    op("AND", immediate, 0x30), op("AND", absolute, 0x31), op("AND", indexed, 0x32),
    op("OR", immediate, 0x38), op("OR", absolute, 0x39), op("OR", indexed, 0x3A),
    op("XOR", immediate, 0x40), op("XOR", absolute, 0x41), op("XOR", indexed, 0x42),
    op("BLDSP", big_immediate, 0x50), op("BLDSP", absolute, 0x51),
    op("BSTSP", absolute, 0x59),
    op("CMPA", immediate, 0x60), op("CMPA", absolute, 0x61), op("CMPA", indexed, 0x62),
    op("SHL", implied, 0x70),
    op("SHR", implied, 0x71),
    op("ROL", implied, 0x78),
    op("ROR", implied, 0x79),
    op("INCA", implied, 0x80),
    op("DECA", implied, 0x81),
    op("INCX", implied, 0x82),
    op("DECX", implied, 0x83),
    op("LDA", immediate, 0x90), op("LDA", absolute, 0x91), op("LDA", indexed, 0x92),
    op("LDA", indirect, 0x93), op("LDA", preindexed, 0x94), op("LDA", indirect_postindexed, 0x95),
    op("STA", absolute, 0x99), op("STA", indexed, 0x9A), op("STA", indirect, 0x9B),
    op("STA", preindexed, 0x9C), op("STA", indirect_postindexed, 0x9D),
    op("BLDX", big_immediate, 0xA0), op("BLDX", absolute, 0xA1),
    op("BSTX", absolute, 0xA9),
    op("POPA", implied, 0xB0),
    op("POPSR", implied, 0xB1),
    op("PUSHA", implied, 0xB2),
    op("PUSHSR", implied, 0xB3),
    op("JMP", absolute, 0xC1), op("JMP", indexed, 0xC2), op("JMP", indirect, 0xC3),
    op("JMP", preindexed, 0xC4), op("JMP", indirect_postindexed, 0xC5),
    op("RTI", implied, 0xC7),
    op("JSR", absolute, 0xC9), op("JSR", indexed, 0xCA), op("JSR", indirect, 0xCB),
    op("JSR", preindexed, 0xCC), op("JSR", indirect_postindexed, 0xCD),
    op("RTS", implied, 0xCF),
    op("JZ", absolute, 0xD1),
    op("JNZ", absolute, 0xD6),
    op("JN", absolute, 0xD9),
    op("JNN", absolute, 0xDE),
    op("JC", absolute, 0xE1),
    op("JNC", absolute, 0xE6),
    op("JO", absolute, 0xE9),
    op("JNO", absolute, 0xEE),
    op("BLDIV", big_immediate, 0xF0), op("BLDIV", absolute, 0xF1),
}};

// Only the second argument is folded to upper case, so the first must be upper case already, as
// the table's mnemonics are. The sizes are compared first because std::equal with three iterators
// would read past the end of a shorter name.
bool same_name(std::string_view upper, std::string_view name) {
    return upper.size() == name.size() &&
           std::equal(upper.begin(), upper.end(), name.begin(), [](char a, char b) {
               // toupper is undefined for negative values other than EOF, which a plain char above
               // 127 can be; hence the cast.
               return a == std::toupper(static_cast<unsigned char>(b));
           });
}

}  // namespace

std::span<const OpcodeEntry> opcode_table() { return table; }

// Uses the same rule that fills the table, so the two lengths agree.
int instruction_length(AddressingMode mode) { return length_of(mode); }

// No name and mode pair occurs twice, so the first match is the only one. "lda" with indexed gives
// 0x92; "sta" with immediate gives nullopt, although is_mnemonic accepts the name.
std::optional<OpcodeEntry> find_opcode(std::string_view mnemonic, AddressingMode mode) {
    for (const OpcodeEntry& entry : table)
        if (entry.mode == mode && same_name(entry.mnemonic, mnemonic)) return entry;
    return std::nullopt;
}

bool is_mnemonic(std::string_view mnemonic) {
    return std::any_of(table.begin(), table.end(),
                       [&](const OpcodeEntry& entry) { return same_name(entry.mnemonic, mnemonic); });
}

bool takes_no_operand(std::string_view mnemonic) {
    // Tells an unknown name from one whose rows are all implied: both leave the loop without an
    // early return, but only the second sets this. "RTS" answers true, "LDA" false at its first
    // row.
    bool found = false;
    for (const OpcodeEntry& entry : table) {
        if (!same_name(entry.mnemonic, mnemonic)) continue;
        if (entry.mode != implied) return false;
        found = true;
    }
    return found;
}

}  // namespace ondrakite
