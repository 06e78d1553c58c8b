#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "assembler_editor/asm/expression.h"
#include "common/opcode_table.h"

namespace ondrakite::assembler {

// The shape of an instruction's operand, before the mnemonic decides its mode:
// "#expr", "expr", "expr, X", "[expr]", "[expr, X]", "[expr], X".
enum class OperandShape { hash, plain, indexed, indirect, preindexed, indirect_postindexed };

struct Operand {
    OperandShape shape = OperandShape::plain;
    Expression expression;
    int32_t error = 0;  // 2, 3, 4, 5, 7 or 1 for a malformed index part
};

// Cuts the operand text (without its "#" when `immediate`) and parses its expression.
Operand parse_operand(std::string_view text, bool immediate);

// The mode that the mnemonic takes for this shape, if it has one ("#" is Immediate, or Big
// Immediate for the 16-bit loads).
std::optional<OpcodeEntry> opcode_for(std::string_view mnemonic, OperandShape shape);

// A placeholder of the templates ("<integer>") is still in the text.
bool holds_placeholder(std::string_view text);

}  // namespace ondrakite::assembler
