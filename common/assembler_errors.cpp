/*
 * Turns an assembler error code into its message through a fixed table in code order. Codes start
 * at 1 and the table at 0, so a text's position is part of its meaning: inserting or moving one
 * changes the message of every code after it.
 */
#include "common/assembler_errors.h"

#include <array>

namespace ondrakite {

namespace {
// The "%" of 15 and 16 stays as it stands.
constexpr std::array<std::string_view, asm_last_error> texts{{
    "Something's wrong with this statement (but I don't know what)",
    "I think that you're missing an expression",
    "I think that you're missing an integer reference (number or label)",
    "There's at least one missing ']' character",
    "There's at least one missing ')' character",
    "You don't require an expression here",
    "There's something wrong with this expression",
    "You're trying to divide by zero (that's naughty)",
    "You've already declared this label somewhere else",
    "You need a .ORG statement before this point",
    "You forgot to include an .END statement",
    "This .ORG statement can't go here",
    "This .EQU statement can't go here",
    "Comment-out any statements after the .END",
    "This value (%) is too big to fit into an 8-bit field",
    "This value (%) is too big to fit into a 16-bit field",
    "This instruction doesn't support this addressing mode",
    "You can't have a label with a .ORG statement",
    "A label can't be more than eight characters long",
    "There's something wrong with this .ORG statement",
    "Resulting machine code overflows from ROM into RAM",
    "Undefined label",
    "I can't open the input file",
    "I can't open the list file",
    "I can't open the RAM or ROM output file",
}};
}  // namespace

// The view refers to a string literal, so it stays valid for the whole program. The literal's
// closing null also lets a caller pass data() on as a C string, but only for a code in range.
std::string_view assembler_error_text(int32_t code) {
    // Zero, negative and too large codes give an empty view, whose data() is null. The check must
    // come before the subtraction, since code 0 would turn into a huge index.
    if (code < 1 || code > asm_last_error) return {};
    return texts[static_cast<std::size_t>(code - 1)];
}

}  // namespace ondrakite
