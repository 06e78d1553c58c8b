#pragma once
#include <cstdint>
#include <string_view>

namespace ondrakite {

// The assembler's error codes and their texts. The editor shows a text as its string
// resource 3000 + code; the assembler writes it into the listing.
enum AssemblerError : int32_t {
    asm_ok = 0,
    asm_bad_statement = 1,
    asm_missing_expression = 2,
    asm_missing_integer = 3,
    asm_missing_bracket = 4,
    asm_missing_parenthesis = 5,
    asm_expression_not_wanted = 6,
    asm_bad_expression = 7,
    asm_divide_by_zero = 8,
    asm_duplicate_label = 9,
    asm_org_needed = 10,
    asm_end_missing = 11,
    asm_org_misplaced = 12,
    asm_equ_misplaced = 13,
    asm_statement_after_end = 14,
    asm_too_big_for_8_bits = 15,
    asm_too_big_for_16_bits = 16,
    asm_mode_not_supported = 17,
    asm_label_on_org = 18,
    asm_label_too_long = 19,
    asm_bad_org = 20,
    asm_rom_overflows_into_ram = 21,
    asm_undefined_label = 22,
    asm_cannot_open_input = 23,
    asm_cannot_open_listing = 24,
    asm_cannot_open_output = 25,
};

inline constexpr int32_t asm_last_error = asm_cannot_open_output;

// The text of a code 1-25; empty for any other code.
std::string_view assembler_error_text(int32_t code);

}  // namespace ondrakite
