/*
 * Turns key codes into a running 64-bit total and a typed entry, and keeps the text to display.
 * Digits build the entry, while an operator key first applies the operation left pending by the
 * previous one, then records itself, so chains run strictly left to right without precedence.
 * Radix and width shape the text, digit entry and bit keys, but changing them never alters the
 * stored numbers.
 */
#include "accessories/tallo/calculator.h"

#include <limits>

namespace ondrakite {

namespace {

bool fits_32_bits(int64_t value) {
    return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
}

// Fills from the right and drops what doesn't fit: 0x123 in two digits gives "23", and 5 in four
// gives "0005".
std::string hex_digits(uint64_t value, int digits) {
    std::string text(static_cast<size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i, value >>= 4) text[static_cast<size_t>(i)] = "0123456789ABCDEF"[value & 15];
    return text;
}

// Each binary digit, most significant first, preceded by a blank.
std::string to_binary_text(uint64_t value, int bits) {
    std::string text;
    for (int bit = bits - 1; bit >= 0; --bit) {
        text += ' ';
        text += ((value >> bit) & 1) != 0 ? '1' : '0';
    }
    return text;
}

}  // namespace

// Width and radix are set first because clear_all renders the display with them.
void Calculator::init_calculator() {
    calc_width_ = width_two_bytes;
    calc_radix_ = 10;
    clear_all();
}

void Calculator::clear_all() {
    // With take_entry pending, the first operator loads the entry as the total: in "7 / 2 =" the
    // "/" moves 7 over, and "=" then divides it by 2, giving 3.
    pending_op_ = calc_key::take_entry;
    sign_target_ = 1;
    calc_total_ = 0;
    calc_entry_ = 0;
    show_value(calc_entry_);
}

// Decimal ignores the width and puts a blank where a minus would stand. The other radixes show the
// low 8 or 16 bits, so -6 in hexadecimal at byte width is "FA".
std::string Calculator::value_text(int64_t value) const {
    if (calc_radix_ == 10) return (value >= 0 ? " " : "") + std::to_string(value);
    const int bits = calc_width_ == width_byte ? 8 : 16;
    // Values beyond 32 bits have no two's complement of the width to show.
    const uint64_t masked = fits_32_bits(value) ? static_cast<uint64_t>(value) & ((uint64_t{1} << bits) - 1) : 0;
    return calc_radix_ == 16 ? hex_digits(masked, bits / 4) : to_binary_text(masked, bits);
}

KeyOutcome Calculator::key_pressed(int key) {
    // Recorded even when the key is refused; a later radix or width change uses it to pick the
    // entry (codes up to 15) or the total.
    last_key_ = key;
    if (key >= 0 && key <= 15) {
        if (key >= calc_radix_) return KeyOutcome::radix_message;
        // The new entry is worked out in a local, so an overflowing digit leaves the old entry and
        // display as they were.
        int64_t typed = 0;
        if (__builtin_mul_overflow(calc_entry_, int64_t{calc_radix_}, &typed) ||
            __builtin_add_overflow(typed, int64_t{key}, &typed))
            return KeyOutcome::beep;
        calc_entry_ = typed;
        show_value(calc_entry_);
        return KeyOutcome::done;
    }
    if (key >= calc_key::clear && key <= calc_key::change_sign) return control_key(key);
    const bool binary = key >= calc_key::divide && key <= calc_key::bit_xor;
    const bool unary = key >= calc_key::bit_not && key <= calc_key::shift_right;
    if (!binary && !unary && key != calc_key::equals) return KeyOutcome::done;

    // The pending operation comes before a bit key: FF AND 0F ROL first gives 0F, then rotates it
    // to 1E.
    const Applied applied = apply_pending_op();
    // Leaves the total, entry and pending operation in place, whereas a division by zero goes on
    // below, keeps the total and ends the operation.
    if (applied == Applied::out_of_range) return KeyOutcome::beep;
    if (unary) apply_unary_op(key);
    show_value(calc_total_);
    calc_entry_ = 0;
    // After "=" or a bit key nothing is pending, so in "2 + 3 = 4 + 1 =" the 4 is dropped and the
    // result is 6.
    pending_op_ = binary ? key : calc_key::none;
    sign_target_ = key == calc_key::equals ? 0 : 1;
    return applied == Applied::divided_by_zero ? KeyOutcome::beep : KeyOutcome::done;
}

KeyOutcome Calculator::control_key(int key) {
    switch (key) {
    case calc_key::clear:
        clear_all();
        break;
    case calc_key::clear_entry:
        // The total and the pending operation survive, so "4 + 5 CE 2 =" gives 6.
        calc_entry_ = 0;
        sign_target_ = 1;
        show_value(calc_entry_);
        break;
    case calc_key::change_sign: {
        int64_t& value = sign_target_ == 1 ? calc_entry_ : calc_total_;
        // Leaving before show_value keeps the total in view: "8 + +/-" still shows 8, not the
        // empty entry.
        if (value == 0) break;
        if (value == std::numeric_limits<int64_t>::min()) return KeyOutcome::beep;
        value = -value;
        show_value(value);
        break;
    }
    }
    return KeyOutcome::done;
}

Calculator::Applied Calculator::apply_pending_op() {
    int64_t result = calc_total_;
    bool overflow = false;
    switch (pending_op_) {
    case calc_key::divide:
        if (calc_entry_ == 0) return Applied::divided_by_zero;
        // The quotient would be 2^63, one more than int64_t can hold, so this must be ruled out
        // before dividing.
        if (calc_total_ == std::numeric_limits<int64_t>::min() && calc_entry_ == -1) return Applied::out_of_range;
        result = calc_total_ / calc_entry_;
        break;
    case calc_key::multiply: overflow = __builtin_mul_overflow(calc_total_, calc_entry_, &result); break;
    case calc_key::subtract: overflow = __builtin_sub_overflow(calc_total_, calc_entry_, &result); break;
    case calc_key::add: overflow = __builtin_add_overflow(calc_total_, calc_entry_, &result); break;
    case calc_key::bit_and: result = calc_total_ & calc_entry_; break;
    case calc_key::bit_or: result = calc_total_ | calc_entry_; break;
    case calc_key::bit_xor: result = calc_total_ ^ calc_entry_; break;
    case calc_key::take_entry: result = calc_entry_; break;
    default: break;  // none: the entry is dropped
    }
    if (overflow) return Applied::out_of_range;
    calc_total_ = result;
    return Applied::ok;
}

// NOT flips all 64 bits, while rotations and shifts keep only the current width. At byte width
// 0x81 rotates left to 0x03, and shifts right to 0xC0 because the top bit is kept.
void Calculator::apply_unary_op(int key) {
    const int bits = calc_width_ == width_byte ? 8 : 16;
    const uint64_t mask = (uint64_t{1} << bits) - 1;
    const uint64_t top = uint64_t{1} << (bits - 1);
    const uint64_t t = static_cast<uint64_t>(calc_total_);
    const uint64_t v = t & mask;
    uint64_t result = t;
    switch (key) {
    case calc_key::bit_not: result = ~t; break;
    case calc_key::rotate_left: result = ((t << 1) & mask) | ((t & top) != 0 ? 1 : 0); break;
    case calc_key::rotate_right: result = (v >> 1) | ((v & 1) != 0 ? top : 0); break;
    case calc_key::shift_left: result = (t << 1) & mask; break;
    case calc_key::shift_right: result = (v >> 1) | (v & top); break;
    }
    calc_total_ = static_cast<int64_t>(result);
}

void Calculator::select_radix(int index) {
    constexpr int radixes[] = {2, 10, 16};
    if (index < 0 || index > 2) return;
    calc_radix_ = radixes[index];
    show_after_mode_change();
}

// The stored value isn't cut: 123 typed in Hex shows "23" at byte width and "0123" again at two
// bytes.
void Calculator::select_width(int width) {
    if (width != width_byte && width != width_two_bytes) return;
    calc_width_ = width;
    show_after_mode_change();
}

}  // namespace ondrakite
