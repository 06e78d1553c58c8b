/*
 * Maps numbers to the texts the editor shows or inserts. The template lists give each instruction
 * and directive a number, and one map, built at the first lookup, joins the lines made from them
 * with the assembler's error messages. editor_string() is the way into that map. All three kinds
 * of text share one range of keys, so a number may be used only once.
 */
#include "assembler_editor/editor_strings.h"

#include "common/assembler_errors.h"

#include <map>

namespace ondrakite {

namespace {

using enum AddressingMode;

// The line a block's template holds for a mnemonic.
QString instruction_line(AddressingMode mode, const char* mnemonic) {
    const QString name = QString::fromLatin1(mnemonic);
    // The three modes that use X show it in the operand, implied shows no operand, and the rest
    // share the plain integer form.
    switch (mode) {
        case implied: return "Label:<place label> " + name + " #Comment";
        case indexed:
        case preindexed:
        case indirect_postindexed: return "Label:<place label>  " + name + " <integer, X> #Comment";
        default: return "Label:<place label>  " + name + " <integer> #Comment";
    }
}

// The lambda runs once, at the first call, and the map is const from then on, so the returned
// reference stays valid for later lookups.
const std::map<int, QString>& string_table() {
    static const std::map<int, QString> table = [] {
        std::map<int, QString> strings;
        // A number used twice would silently replace the earlier line. As an example, item 1000 in
        // the Indexed block becomes "Label:<place label>  ADD <integer, X> #Comment".
        for (const TemplateBlock& block : instruction_templates())
            for (const TemplateItem& item : block.items) strings[item.number] = instruction_line(block.mode, item.mnemonic);
        strings[2000] = ".ORG <integer> # The start address of the program";
        strings[2020] = ".END <integer> # The End";
        strings[2040] = ".EQU <integer> # Comment";
        strings[2060] = ".BYTE <integer> # Reserve n bytes of memory";
        strings[2080] = ".2BYTE <integer> # Reserve 2 Bytes of memory";
        strings[2100] = ".4BYTE <integer> # Reserve 4 Bytes of memory";
        // Codes start at 1 because 0 means success; asm_last_error itself is included.
        for (int code = 1; code <= asm_last_error; ++code) {
            const std::string_view text = assembler_error_text(code);
            // The length is passed along because a string_view need not end in a zero byte.
            strings[error_text_base + code] = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
        }
        return strings;
    }();
    return table;
}

}  // namespace

const std::vector<TemplateBlock>& instruction_templates() {
    static const std::vector<TemplateBlock> blocks{
        {"Implied", implied,
         {{10, "CLRIM"}, {20, "SETIM"}, {30, "INCA"}, {40, "DECA"}, {50, "INCX"}, {60, "DECX"},
          {70, "HALT"}, {80, "NOP"}, {90, "PUSHA"}, {100, "POPA"}, {110, "PUSHSR"}, {120, "POPSR"},
          {130, "SHL"}, {140, "SHR"}, {150, "ROL"}, {160, "ROR"}, {170, "RTI"}, {180, "RTS"}}},
        {"Immediate", immediate,
         {{200, "ADD"}, {220, "ADDC"}, {240, "SUB"}, {260, "SUBC"}, {280, "AND"}, {300, "OR"},
          {320, "XOR"}, {340, "CMPA"}, {360, "LDA"}}},
        {"Big Immediate", big_immediate, {{400, "BLDIV"}, {420, "BLDSP"}, {440, "BLDX"}}},
        {"Absolute", absolute,
         {{500, "ADD"}, {520, "ADDC"}, {540, "SUB"}, {560, "SUBC"}, {570, "AND"}, {580, "OR"},
          {600, "XOR"}, {620, "CMPA"}, {640, "LDA"}, {660, "STA"}, {680, "BLDIV"}, {700, "BLDSP"},
          {720, "BLDX"}, {740, "BSTSP"}, {750, "BSTX"}, {760, "JC"}, {780, "JNC"}, {800, "JN"},
          {820, "JNN"}, {840, "JO"}, {860, "JNO"}, {880, "JZ"}, {900, "JNZ"},
          {920, "JMP", false}, {940, "JSR", false}}},
        {"Indexed", indexed,
         {{1000, "ADD"}, {1020, "ADDC"}, {1040, "SUB"}, {1060, "SUBC"}, {1080, "AND"}, {1100, "OR"},
          {1120, "XOR"}, {1140, "CMPA"}, {1160, "LDA"}, {1180, "STA"}, {1200, "JMP"}, {1220, "JSR"}}},
        {"Indirect", indirect, {{1500, "LDA"}, {1520, "STA"}, {1540, "JMP"}, {1560, "JSR"}}},
        {"Preindexed", preindexed, {{1300, "LDA"}, {1320, "STA"}, {1340, "JMP"}, {1360, "JSR"}}},
        {"Indirect Postindexed", indirect_postindexed,
         {{1400, "LDA"}, {1420, "STA"}, {1440, "JMP"}, {1460, "JSR"}}},
    };
    return blocks;
}

// These numbers must match the keys written out in string_table(), since the directive lines are
// not generated from this list. A new directive needs an entry in both places.
const std::vector<TemplateItem>& directive_templates() {
    static const std::vector<TemplateItem> items{
        {2000, ".ORG"}, {2060, ".BYTE"}, {2080, ".2BYTE"}, {2100, ".4BYTE"}, {2040, ".EQU"}, {2020, ".END"},
    };
    return items;
}

// An unknown number gives nullopt and not an empty text, so a caller can supply its own wording,
// as error_text() does for an unknown error code.
std::optional<QString> editor_string(int number) {
    const auto found = string_table().find(number);
    if (found == string_table().end()) return std::nullopt;
    return found->second;
}

}  // namespace ondrakite
