// One line of every opcode, written by hand, against the shared opcode table.
#include <gtest/gtest.h>

#include <set>

#include "assembler_editor/asm/assembler.h"
#include "assembler_editor/asm/tests/assembly_fixture.h"
#include "common/opcode_table.h"

namespace ondrakite::assembler {
namespace {

using enum AddressingMode;
using testing::bytes_at;
using testing::source;

// text is what the assembler reads; mnemonic and mode are the key for the same instruction in the
// opcode table. Some texts vary case and blanks on purpose, such as "rts" or "[ $1234 , X ]",
// while mnemonic keeps the table's upper-case spelling.
struct Line {
    const char* text;
    const char* mnemonic;
    AddressingMode mode;
};

// The operand $1234 (or $56 for Immediate) in the shape of each mode.
const Line lines[] = {
    {"NOP", "NOP", implied}, {"HALT", "HALT", implied}, {"SETIM", "SETIM", implied}, {"CLRIM", "CLRIM", implied},
    {"ADD #$56", "ADD", immediate}, {"ADD $1234", "ADD", absolute}, {"ADD $1234, X", "ADD", indexed},
    {"ADDC #$56", "ADDC", immediate}, {"ADDC $1234", "ADDC", absolute}, {"ADDC $1234,X", "ADDC", indexed},
    {"SUB #$56", "SUB", immediate}, {"SUB $1234", "SUB", absolute}, {"SUB $1234, x", "SUB", indexed},
    {"SUBC #$56", "SUBC", immediate}, {"SUBC $1234", "SUBC", absolute}, {"SUBC $1234, X", "SUBC", indexed},
    {"AND #$56", "AND", immediate}, {"AND $1234", "AND", absolute}, {"AND $1234, X", "AND", indexed},
    {"OR #$56", "OR", immediate}, {"OR $1234", "OR", absolute}, {"OR $1234, X", "OR", indexed},
    {"XOR #$56", "XOR", immediate}, {"XOR $1234", "XOR", absolute}, {"XOR $1234, X", "XOR", indexed},
    {"BLDSP #$1234", "BLDSP", big_immediate}, {"BLDSP $1234", "BLDSP", absolute},
    {"BSTSP $1234", "BSTSP", absolute},
    {"CMPA #$56", "CMPA", immediate}, {"CMPA $1234", "CMPA", absolute}, {"CMPA $1234, X", "CMPA", indexed},
    {"SHL", "SHL", implied}, {"SHR", "SHR", implied}, {"ROL", "ROL", implied}, {"ROR", "ROR", implied},
    {"INCA", "INCA", implied}, {"DECA", "DECA", implied}, {"INCX", "INCX", implied}, {"DECX", "DECX", implied},
    {"LDA #$56", "LDA", immediate}, {"LDA $1234", "LDA", absolute}, {"LDA $1234, X", "LDA", indexed},
    {"LDA [$1234]", "LDA", indirect}, {"LDA [$1234, X]", "LDA", preindexed},
    {"LDA [$1234], X", "LDA", indirect_postindexed},
    {"STA $1234", "STA", absolute}, {"STA $1234, X", "STA", indexed}, {"STA [$1234]", "STA", indirect},
    {"STA [ $1234 , X ]", "STA", preindexed}, {"STA [$1234] , X", "STA", indirect_postindexed},
    {"BLDX #$1234", "BLDX", big_immediate}, {"BLDX $1234", "BLDX", absolute},
    {"BSTX $1234", "BSTX", absolute},
    {"POPA", "POPA", implied}, {"POPSR", "POPSR", implied}, {"PUSHA", "PUSHA", implied},
    {"PUSHSR", "PUSHSR", implied},
    {"JMP $1234", "JMP", absolute}, {"JMP $1234, X", "JMP", indexed}, {"JMP [$1234]", "JMP", indirect},
    {"JMP [$1234, X]", "JMP", preindexed}, {"JMP [$1234], X", "JMP", indirect_postindexed},
    {"RTI", "RTI", implied},
    {"JSR $1234", "JSR", absolute}, {"JSR $1234, X", "JSR", indexed}, {"JSR [$1234]", "JSR", indirect},
    {"JSR [$1234, X]", "JSR", preindexed}, {"JSR [$1234], X", "JSR", indirect_postindexed},
    {"rts", "RTS", implied},
    {"JZ $1234", "JZ", absolute}, {"JNZ $1234", "JNZ", absolute}, {"JN $1234", "JN", absolute},
    {"JNN $1234", "JNN", absolute}, {"JC $1234", "JC", absolute}, {"JNC $1234", "JNC", absolute},
    {"JO $1234", "JO", absolute}, {"jno $1234", "JNO", absolute},
    {"BLDIV #$1234", "BLDIV", big_immediate}, {"BLDIV $1234", "BLDIV", absolute},
};

// Each line is assembled alone at $4000 and compared with bytes built from its table entry, so the
// assembler and the table have to agree on opcode, length and operand order.
TEST(OpcodeLines, EveryOpcodeAssemblesToTheTableBytes) {
    // A set counts an opcode once however many lines produce it, so a duplicated line can't hide a
    // missing one in the final count.
    std::set<int> covered;
    for (const Line& line : lines) {
        // Adds the line's text to any failure message from this pass of the loop.
        SCOPED_TRACE(line.text);
        const Assembly assembly = assemble_source(source({".ORG $4000", std::string("  ") + line.text, ".END"}));
        // An ASSERT leaves the whole test, so the lines after a failing one are not tried and the
        // coverage count is not reached.
        ASSERT_EQ(assembly.error, 0);
        const std::optional<OpcodeEntry> entry = find_opcode(line.mnemonic, line.mode);
        ASSERT_TRUE(entry);
        covered.insert(entry->opcode);
        std::vector<int> expected{entry->opcode};
        // The length decides the operand: one byte means the opcode alone, two add $56, and three
        // add $1234 with its high byte first. "LDA $1234" thus expects the opcode, 0x12, 0x34.
        if (entry->length == 2) expected.push_back(0x56);
        if (entry->length == 3) expected.insert(expected.end(), {0x12, 0x34});
        EXPECT_EQ(bytes_at(assembly, 0x4000, entry->length), expected);
        // highest is the last address used, so a three-byte instruction ends at $4002. This
        // catches surplus bytes, which the comparison above doesn't read.
        EXPECT_EQ(assembly.highest, 0x4000 + entry->length - 1);
    }
    // A new opcode in the table makes this fail until a line for it is added above.
    EXPECT_EQ(covered.size(), opcode_table().size());
}

}  // namespace
}  // namespace ondrakite::assembler
