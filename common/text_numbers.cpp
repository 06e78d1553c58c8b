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

}  // namespace

std::string printed_number(int32_t value) { return with_sign_place(value) + " "; }

std::string value_line(int32_t value) { return with_sign_place(value); }

std::optional<int32_t> leading_number(std::string_view line) {
    std::size_t at = 0;
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;

    bool negative = false;
    if (at < line.size() && (line[at] == '-' || line[at] == '+')) {
        negative = line[at] == '-';
        ++at;
    }

    // The magnitude is built in 64 bits and capped just past the 32-bit range, so a long
    // run of digits can neither overflow nor wrap back into range.
    constexpr int64_t past_range = int64_t{std::numeric_limits<int32_t>::max()} + 2;
    int64_t whole = 0;
    bool any_digit = false;
    for (; at < line.size() && is_digit(line[at]); ++at) {
        any_digit = true;
        whole = std::min(whole * 10 + (line[at] - '0'), past_range);
    }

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

}  // namespace ondrakite
