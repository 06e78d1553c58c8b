// Each error code of the source, with the line it is reported on.
#include <gtest/gtest.h>

#include "assembler_editor/asm/assembler.h"
#include "assembler_editor/asm/tests/assembly_fixture.h"

namespace ondrakite::assembler {
namespace {

using testing::bytes_at;
using testing::source;

// lines refers to strings that live only as long as the Case braced in place, so a copy must not
// outlive the table.
struct Case {
    int code;
    int line;
    std::initializer_list<std::string> lines;
};

// The codes are written as plain numbers, so renumbering the assembler's errors makes this test
// fail.
TEST(ErrorCodes, EachCodeWithItsLine) {
    // Rows sharing a code reach it by different routes. For 21, LDA $4000 takes three bytes, $3FFE
    // to $4000, and so crosses from ROM to RAM. For 15, 256 is beyond one byte, and a sum beyond
    // 64 bits is reported as the same fault. The .ORG, .BYTE and .EQU rows of 22 use names defined
    // only further down.
    const Case cases[] = {
        {1, 2, {".ORG $4000", "  FOO 5", ".END"}},
        {1, 3, {".ORG $FFFF", " NOP", " NOP", ".END"}},  // past $FFFF
        {1, 2, {".ORG $4000", "9lives: NOP", ".END"}},
        {1, 2, {".ORG $4000", " LDA 5, Y", ".END"}},
        {2, 2, {".ORG $4000", " LDA", ".END"}},
        {2, 2, {".ORG $4000", " LDA # #nothing", ".END"}},
        {2, 2, {".ORG $4000", " .2BYTE", ".END"}},
        {3, 2, {".ORG $4000", "Label:<place label>  LDA <integer> #Comment", ".END"}},
        {3, 2, {".ORG $4000", " LDA 5 +", ".END"}},
        {3, 2, {".ORG $4000", ".END <integer> # The End"}},
        {4, 2, {".ORG $4000", " LDA [$10, X", ".END"}},
        {5, 2, {".ORG $4000", " LDA ($10 + 1", ".END"}},
        {6, 2, {".ORG $4000", " INCA 5", ".END"}},
        {7, 2, {".ORG $4000", " LDA 5 5", ".END"}},
        {7, 2, {".ORG $4000", " LDA $G", ".END"}},
        {8, 2, {".ORG $4000", " LDA #4/(2-2)", ".END"}},
        {9, 3, {".ORG $4000", "loop: NOP", "LOOP: NOP", ".END"}},
        {9, 2, {"ten .EQU 10", "Ten .EQU 11", ".ORG $4000", ".END"}},
        {10, 1, {" NOP", ".ORG $4000", ".END"}},
        {10, 1, {"early:", ".ORG $4000", ".END"}},
        {11, 3, {".ORG $4000", " NOP"}},
        {12, 3, {".ORG $4010", " NOP", ".ORG $4000", ".END"}},
        {13, 1, {".EQU <integer> # Comment", ".ORG $4000", ".END"}},
        {14, 3, {".ORG $4000", ".END", " NOP"}},
        {14, 4, {".ORG $4000", ".END", "# a comment may follow", "after:"}},
        {15, 2, {".ORG $4000", " LDA #256", ".END"}},
        {15, 2, {".ORG $4000", " LDA #$7FFFFFFFFFFFFFFF+1", ".END"}},
        {16, 2, {".ORG $4000", " LDA $10000", ".END"}},
        {16, 2, {".ORG $4000", " .BYTE $10001", ".END"}},
        {16, 1, {".ORG 99999999999999999999", ".END"}},
        {17, 2, {".ORG $4000", " STA #5", ".END"}},
        {17, 2, {".ORG $4000", " JZ $10, X", ".END"}},
        {18, 1, {"start: .ORG $4000", ".END"}},
        {19, 2, {".ORG $4000", "ninechars: NOP", ".END"}},
        {19, 1, {"Label:ninechars NOP", ".END"}},
        {20, 1, {".ORG", ".END"}},
        {20, 1, {".ORG [$4000]", ".END"}},
        {21, 2, {".ORG $3FFE", " LDA $4000", ".END"}},
        {21, 4, {".ORG $3000", " NOP", ".ORG $4000", " NOP", ".END"}},
        {22, 2, {".ORG $4000", " JMP nowhere", ".END"}},
        {22, 1, {".ORG start", "start:", ".END"}},
        {22, 2, {".ORG $4000", " .BYTE size", "size .EQU 3", ".END"}},
        {22, 1, {"twice .EQU once * 2", "once .EQU 1", ".ORG $4000", ".END"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(*std::next(c.lines.begin(), std::min<int>(c.line, static_cast<int>(c.lines.size())) - 1));
        const Assembly assembly = assemble_source(source(c.lines));
        EXPECT_EQ(assembly.error, c.code);
        EXPECT_EQ(assembly.error_line, c.line);
    }
}

TEST(ErrorCodes, TheFirstErrorByLineWinsAcrossBothPasses) {
    // The undefined label of line 2 shows only when operands are evaluated, after line 4's
    // addressing mode has been refused.
    const Assembly assembly =
        assemble_source(source({".ORG $4000", " JMP nowhere", " NOP", " STA #1", ".END"}));
    EXPECT_EQ(assembly.error, 22);
    EXPECT_EQ(assembly.error_line, 2);
    // A failed assembly offers no code, even though its NOP is sound.
    EXPECT_FALSE(assembly.has_code());
}

TEST(ErrorCodes, EveryImpliedTemplateAssemblesAsWritten) {
    for (const char* mnemonic : {"CLRIM", "SETIM", "INCA", "DECA", "INCX", "DECX", "HALT", "NOP", "PUSHA", "POPA",
                                 "PUSHSR", "POPSR", "SHL", "SHR", "ROL", "ROR", "RTI", "RTS"}) {
        SCOPED_TRACE(mnemonic);
        // The template is left unedited, so the placeholder label and the comment must both drop
        // away.
        const std::string line = std::string("Label:<place label> ") + mnemonic + " #Comment";
        const Assembly assembly = assemble_source(source({".ORG $4000", line, ".END"}));
        EXPECT_EQ(assembly.error, 0);
        // Starting at $4000, a highest address of $4000 means that one byte was assembled.
        EXPECT_EQ(assembly.highest, 0x4000);
        EXPECT_TRUE(assembly.symbols.empty());
    }
}

// Runs labels, names, expressions and data together, with names in mixed case. .BYTE reserves as
// many zero bytes as its operand says, while .2BYTE and .4BYTE store a value, high byte first.
TEST(Assembler, LabelsNamesAndDataDirectives) {
    const Assembly assembly = assemble_source(source({
        "# a program",
        "count .EQU 3",
        "Step: .EQU count - 1",
        "        .ORG $4000",
        "Label:start LDA #count # counts down",
        "loop:   DECA",
        "        JNZ LOOP",
        "        JMP Start",
        "Label:  .2BYTE $1234",
        "table:  .4BYTE -2",
        "gap:    .BYTE step",
        "        .ORG $4020",
        "        .BYTE 1 + 2 * (3 - 1)",
        "        .END start",
        "",
        "# done",
    }));
    ASSERT_EQ(assembly.error, 0);
    // LDA #count takes $4000 and $4001, DECA $4002, JNZ $4003 to $4005 and JMP $4006 to $4008. So
    // loop is $4002, the 40 02 in the JNZ, and start is $4000.
    EXPECT_EQ(bytes_at(assembly, 0x4000, 9),
              (std::vector<int>{0x90, 3, 0x81, 0xD6, 0x40, 0x02, 0xC1, 0x40, 0x00}));
    // .2BYTE fills $4009 and $400A, and -2 in four bytes is FF FF FF FE from $400B. step is 3 - 1
    // = 2, so gap reserves $400F and $4010, and $4011 stays unset.
    EXPECT_EQ(bytes_at(assembly, 0x4009, 8), (std::vector<int>{0x12, 0x34, 0xFF, 0xFF, 0xFF, 0xFE, 0, 0}));
    EXPECT_EQ(assembly.memory[0x4011], no_address);
    // 1 + 2 * (3 - 1) = 5 bytes, from $4020 to the highest address, $4024.
    EXPECT_EQ(bytes_at(assembly, 0x4020, 5), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(assembly.lowest, 0x4000);
    EXPECT_EQ(assembly.highest, 0x4024);
    EXPECT_EQ(assembly.end_value, 0x4000);
    // count, Step, start, loop, table and gap, in order of definition; the bare "Label:" adds
    // none. ASSERT ends the test before symbols[5] could be read out of range.
    ASSERT_EQ(assembly.symbols.size(), 6u);
    EXPECT_EQ(assembly.symbols[1].name, "Step");
    EXPECT_EQ(assembly.symbols[1].value, 2);
    EXPECT_EQ(assembly.symbols[5].name, "gap");
    EXPECT_EQ(assembly.symbols[5].value, 0x400F);
}

TEST(Assembler, LineBreaksOfEveryKind) {
    for (const char* text : {".ORG $4000\nNOP\n.END\n", ".ORG $4000\rNOP\r.END", ".ORG $4000\r\nNOP\r\n.END"}) {
        const Assembly assembly = assemble_source(text);
        EXPECT_EQ(assembly.error, 0);
        // A break after the last line adds no line, and CR LF counts as one break.
        EXPECT_EQ(assembly.lines.size(), 3u);
        EXPECT_EQ(assembly.highest, 0x4000);
    }
}

TEST(Assembler, HashAfterAnOperandlessMnemonicOrABlankIsAComment) {
    struct Probe {
        const char* line;
        int error;
        std::vector<int> bytes;
    };
    // In "#5#five" the second "#" follows no blank, so it stays in the expression and fails there.
    // In "[5]#x" it stands where only an index may follow the bracket.
    const Probe probes[] = {
        {"  LDA 5 #five", 0, {0x91, 0x00, 0x05}},
        {"  LDA #5 #five", 0, {0x90, 0x05}},
        {"  LDA #5#five", 7, {}},
        {"  INCA #5", 0, {0x80}},
        {"#  INCA", 0, {}},
        {"  LDA [5]#x", 1, {}},
        {"  .BYTE 2 # two", 0, {0, 0}},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.line);
        const Assembly assembly = assemble_source(source({".ORG $4000", p.line, ".END"}));
        EXPECT_EQ(assembly.error, p.error);
        if (p.error == 0) {
            EXPECT_EQ(bytes_at(assembly, 0x4000, static_cast<int>(p.bytes.size())), p.bytes);
        }
    }
}

TEST(Assembler, FieldsTakeSignedAndUnsignedValues) {
    const Assembly assembly =
        assemble_source(source({".ORG $4000", " LDA #-1", " LDA #-128", " JMP -1", ".END"}));
    ASSERT_EQ(assembly.error, 0);
    // -1 becomes FF in a byte and FF FF in an address, and -128 becomes 80. -129 does not fit
    // eight bits in two's complement, so it is refused below.
    EXPECT_EQ(bytes_at(assembly, 0x4000, 7), (std::vector<int>{0x90, 0xFF, 0x90, 0x80, 0xC1, 0xFF, 0xFF}));
    EXPECT_EQ(assemble_source(source({".ORG $4000", " LDA #-129", ".END"})).error, 15);
}

TEST(Assembler, HugeInputsEndWithAnError) {
    const std::string deep = std::string(10000, '(') + "1" + std::string(10000, ')');
    // The parentheses balance, yet the depth alone must end in an error code and not in a crash.
    EXPECT_EQ(assemble_source(source({".ORG $4000", " LDA " + deep, ".END"})).error, 7);
    std::string long_sum = "1";
    for (int k = 0; k < 20000; ++k) long_sum += "+1";
    EXPECT_EQ(assemble_source(source({".ORG $4000", " LDA " + long_sum, ".END"})).error, 7);
    const std::string signs = std::string(100000, '-') + "1";
    // An even count of signs cancels out, so the value is 1 and fits the byte.
    EXPECT_EQ(assemble_source(source({".ORG $4000", " LDA #" + signs, ".END"})).error, 0);
    // A count of $10000 passes the size limit, where $10001 does not, but from address 0 the block
    // crosses $4000.
    EXPECT_EQ(assemble_source(source({".ORG 0", " .BYTE $10000", ".END"})).error, 21);
}

}  // namespace
}  // namespace ondrakite::assembler
