#include "common/text_numbers.h"

#include <algorithm>
#include <limits>

namespace ondrakite {

namespace {

std::string with_sign_place(int32_t value) {
    if (value < 0) return "-" + std::to_string(-static_cast<int64_t>(value));
    return " " + std::to_string(value);
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Blanks, an optional sign and a run of digits at the start of a line: the one reading of a
// leading whole number that both number rules below share.
struct LeadingDigits {
    bool negative = false;
    bool any_digit = false;
    int64_t capped = 0;     // the magnitude, capped just past the 32-bit range
    uint32_t low_bits = 0;  // the magnitude's low 32 bits, as unsigned arithmetic wraps
    std::size_t end = 0;    // where the digits end
};

LeadingDigits scan_leading_digits(std::string_view line) {
    LeadingDigits digits;
    std::size_t at = 0;
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    if (at < line.size() && (line[at] == '-' || line[at] == '+')) {
        digits.negative = line[at] == '-';
        ++at;
    }
    // Capped, a long run of digits can neither overflow nor wrap back into range.
    constexpr int64_t past_range = int64_t{std::numeric_limits<int32_t>::max()} + 2;
    for (; at < line.size() && is_digit(line[at]); ++at) {
        digits.any_digit = true;
        const int digit = line[at] - '0';
        digits.capped = std::min(digits.capped * 10 + digit, past_range);
        digits.low_bits = digits.low_bits * 10u + static_cast<uint32_t>(digit);
    }
    digits.end = at;
    return digits;
}

}  // namespace

std::string printed_number(int32_t value) { return with_sign_place(value) + " "; }

std::string value_line(int32_t value) { return with_sign_place(value); }

std::optional<int32_t> leading_number(std::string_view line) {
    const LeadingDigits digits = scan_leading_digits(line);
    std::size_t at = digits.end;
    int64_t whole = digits.capped;
    bool any_digit = digits.any_digit;
    const bool negative = digits.negative;

    // The fraction only decides the rounding: below, exactly or above one half.
    int first_fraction_digit = 0;
    bool more_after_first = false;
    if (at < line.size() && line[at] == '.') {
        ++at;
        if (at < line.size() && is_digit(line[at])) {
            any_digit = true;
            first_fraction_digit = line[at] - '0';
            for (++at; at < line.size() && is_digit(line[at]); ++at)
                if (line[at] != '0') more_after_first = true;
        }
    }
    if (!any_digit) return 0;

    const bool above_half = first_fraction_digit > 5 || (first_fraction_digit == 5 && more_after_first);
    const bool exactly_half = first_fraction_digit == 5 && !more_after_first;
    if (above_half || (exactly_half && whole % 2 == 1)) ++whole;

    const int64_t value = negative ? -whole : whole;
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(value);
}

int32_t leading_number_wrapped(std::string_view line) {
    const LeadingDigits digits = scan_leading_digits(line);
    const uint32_t low_bits = digits.negative ? 0u - digits.low_bits : digits.low_bits;
    return static_cast<int32_t>(low_bits);
}

}  // namespace ondrakite
