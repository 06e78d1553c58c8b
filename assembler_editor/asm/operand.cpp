/*
 * Cuts an operand's text by its brackets, comma and index register into a shape, and hands what is
 * left to the expression parser. The opcode lookup then joins that shape with the mnemonic to find
 * the addressing mode. Both steps report failure in their result, as an error code or an empty
 * optional, so the caller must test it before using the rest.
 */
#include "assembler_editor/asm/operand.h"

#include "common/assembler_errors.h"

namespace ondrakite::assembler {

namespace {

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    return text;
}

// Splits "expr, X" at its last comma; false when there is no comma. The part after it must be
// the index register X.
bool split_index(std::string_view text, std::string_view& expression, bool& index_ok) {
    // Cutting at the last comma leaves an earlier one in the expression: "1, 2, X" gives "1, 2",
    // which the expression parser then has to judge.
    const std::size_t comma = text.rfind(',');
    if (comma == std::string_view::npos) return false;
    expression = trimmed(text.substr(0, comma));
    const std::string_view index = trimmed(text.substr(comma + 1));
    index_ok = index == "X" || index == "x";
    return true;
}

}  // namespace

bool holds_placeholder(std::string_view text) { return text.find_first_of("<>") != std::string_view::npos; }

Operand parse_operand(std::string_view text, bool immediate) {
    Operand operand;
    text = trimmed(text);
    if (text.empty()) {
        operand.error = asm_missing_expression;
        return operand;
    }
    // Tested before the brackets are matched, so "[<integer>" is reported as a missing integer and
    // not as a missing bracket.
    if (holds_placeholder(text)) {
        operand.error = asm_missing_integer;
        return operand;
    }
    std::string_view expression = text;
    bool index_ok = true;
    if (immediate) {
        operand.shape = OperandShape::hash;
    } else if (text.front() == '[') {
        const std::size_t close = text.find(']');
        if (close == std::string_view::npos) {
            operand.error = asm_missing_bracket;
            return operand;
        }
        // The text starts with "[", so close is at least 1 and the length cannot wrap; "[]" gives
        // an empty inside.
        std::string_view inside = trimmed(text.substr(1, close - 1));
        const std::string_view after = trimmed(text.substr(close + 1));
        bool inner_index = false;
        std::string_view inner_expression;
        bool inner_ok = true;
        if (split_index(inside, inner_expression, inner_ok)) {
            inner_index = true;
            inside = inner_expression;
        }
        expression = inside;
        if (after.empty()) {
            operand.shape = inner_index ? OperandShape::preindexed : OperandShape::indirect;
            index_ok = inner_ok;
        } else {
            std::string_view nothing;
            bool outer_ok = false;
            // For "[5], X" the text after the bracket is ", X", which splits into nothing and a
            // good X. "[5, X], X" has two indexes and "[5]#x" has no comma, so both are refused.
            if (inner_index || !split_index(after, nothing, outer_ok) || !nothing.empty()) {
                operand.error = asm_bad_statement;
                return operand;
            }
            operand.shape = OperandShape::indirect_postindexed;
            index_ok = outer_ok;
        }
    } else if (split_index(text, expression, index_ok)) {
        operand.shape = OperandShape::indexed;
    }
    // The index is judged before the expression, so ", Y" is a bad statement and not a missing
    // expression.
    if (!index_ok) {
        operand.error = asm_bad_statement;
        return operand;
    }
    if (expression.empty()) {
        operand.error = asm_missing_expression;
        return operand;
    }
    operand.expression = Expression::parse(expression);
    operand.error = operand.expression.syntax_error();
    return operand;
}

std::optional<OpcodeEntry> opcode_for(std::string_view mnemonic, OperandShape shape) {
    using enum AddressingMode;
    switch (shape) {
        case OperandShape::hash: {
            // The short form has priority; the big one is tried only when the mnemonic lacks it.
            if (auto entry = find_opcode(mnemonic, immediate)) return entry;
            return find_opcode(mnemonic, big_immediate);
        }
        case OperandShape::plain: return find_opcode(mnemonic, absolute);
        case OperandShape::indexed: return find_opcode(mnemonic, indexed);
        case OperandShape::indirect: return find_opcode(mnemonic, indirect);
        case OperandShape::preindexed: return find_opcode(mnemonic, preindexed);
        case OperandShape::indirect_postindexed: return find_opcode(mnemonic, indirect_postindexed);
    }
    return std::nullopt;
}

}  // namespace ondrakite::assembler
