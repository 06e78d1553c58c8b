#pragma once
// The programmer's calculator of Tallo: its state and keys, without any window. Values are
// 64-bit integers; a key whose result would leave that range is refused with a beep.
#include <cstdint>
#include <string>

namespace ondrakite {

// Key codes: 0..15 digits, 16..22 binary operations, 24..28 bit operations, 29..32 controls.
namespace calc_key {
inline constexpr int divide = 16;
inline constexpr int multiply = 17;
inline constexpr int subtract = 18;
inline constexpr int add = 19;
inline constexpr int bit_and = 20;
inline constexpr int bit_or = 21;
inline constexpr int bit_xor = 22;
inline constexpr int take_entry = 23;  // no key: the entry becomes the total
inline constexpr int bit_not = 24;
inline constexpr int rotate_left = 25;
inline constexpr int rotate_right = 26;
inline constexpr int shift_left = 27;
inline constexpr int shift_right = 28;
inline constexpr int clear = 29;
inline constexpr int clear_entry = 30;
inline constexpr int change_sign = 31;
inline constexpr int equals = 32;
inline constexpr int none = 39;  // no pending operation: a typed entry is dropped
}  // namespace calc_key

inline constexpr int width_byte = 33;
inline constexpr int width_two_bytes = 34;

inline constexpr char radix_message_text[] =
    "You can only use keys that are in the current radix, i.e A-F only work when you are in Hex mode";
inline constexpr char calculator_message_title[] = "Zelko Calculator";

// What a key asks of the window besides the new display.
enum class KeyOutcome { done, beep, radix_message };

class Calculator {
public:
    Calculator() { init_calculator(); }

    void init_calculator();
    KeyOutcome key_pressed(int key);
    // Bin 0, Dec 1, Hex 2.
    void select_radix(int index);
    // width_byte or width_two_bytes.
    void select_width(int width);

    const std::string& display() const { return display_; }
    int radix() const { return calc_radix_; }
    int width() const { return calc_width_; }
    bool width_buttons_enabled() const { return calc_radix_ != 10; }
    int64_t total() const { return calc_total_; }
    int64_t entry() const { return calc_entry_; }

    // The display text of a value in the current radix and width.
    std::string value_text(int64_t value) const;

private:
    enum class Applied { ok, divided_by_zero, out_of_range };
    Applied apply_pending_op();
    void apply_unary_op(int key);
    KeyOutcome control_key(int key);
    // The C key: the total, the entry and the pending operation; radix and width stay.
    void clear_all();
    void show_value(int64_t value) { display_ = value_text(value); }
    void show_after_mode_change() { show_value(last_key_ > 15 ? calc_total_ : calc_entry_); }

    int64_t calc_total_ = 0;
    int64_t calc_entry_ = 0;
    int pending_op_ = calc_key::take_entry;
    int calc_radix_ = 10;
    int calc_width_ = width_two_bytes;
    int sign_target_ = 1;
    int last_key_ = 0;
    std::string display_;
};

}  // namespace ondrakite
