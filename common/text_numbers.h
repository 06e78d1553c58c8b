#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ondrakite {

// Numbers in the system's text data files.

// A number line: the sign place (a blank, or "-"), the digits, one blank after them.
std::string printed_number(int32_t value);

// A value line: the sign place and the digits, nothing after them.
std::string value_line(int32_t value);

// The leading decimal number of a line: blanks, an optional sign, digits and an optional
// decimal fraction, rounded to the nearest whole number with halves going to the even one.
// Anything after the number is ignored; a line that holds no number reads as 0. A number
// whose rounded value does not fit a signed 32-bit integer gives no value: the line is damaged.
std::optional<int32_t> leading_number(std::string_view line);

// The leading whole number of a line as a 32-bit integer wraps: blanks, an optional sign and
// digits, of which the low 32 bits count, the sign taken first (42949672961 gives 1,
// 2147483648 gives -2147483648); anything from the first other character on is ignored, and
// a line that holds no digit reads as 0. The settings files' whole numbers are read so.
int32_t leading_number_wrapped(std::string_view line);

}  // namespace ondrakite
