// The calculator's keys, as key sequences and the display they leave.
#include "accessories/tallo/calculator.h"

#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace ondrakite {
namespace {

// The keys by caption; "Clear" is the C key (code 29), "C" the hexadecimal digit.
const std::map<std::string, int>& key_codes() {
    // Built on the first call and kept until the program ends, so the returned reference and
    // iterators into the map stay valid.
    static const std::map<std::string, int> codes = {
        {"0", 0},    {"1", 1},    {"2", 2},    {"3", 3},    {"4", 4},   {"5", 5},    {"6", 6},    {"7", 7},
        {"8", 8},    {"9", 9},    {"A", 10},   {"B", 11},   {"C", 12},  {"D", 13},   {"E", 14},   {"F", 15},
        {"/", 16},   {"X", 17},   {"_", 18},   {"+", 19},   {"AND", 20}, {"OR", 21}, {"XOR", 22}, {"NOT", 24},
        {"ROL", 25}, {"ROR", 26}, {"SHL", 27}, {"SHR", 28}, {"Clear", 29}, {"CE", 30}, {"+/-", 31}, {"=", 32},
    };
    return codes;
}

// The two counts are kept apart: a refused digit adds to radix_messages only, although the window
// also beeps for it.
struct Pressed {
    int beeps = 0;
    int radix_messages = 0;
};

// Tokens: key captions, a run of digits for its digit keys, Bin/Dec/Hex and Byte/2Byte.
Pressed press(Calculator& calc, const std::string& sequence) {
    Pressed seen;
    std::istringstream tokens(sequence);
    for (std::string token; tokens >> token;) {
        // Mode words are handled before the key lookup; split into characters, they would be
        // looked up as digit keys.
        if (token == "Bin" || token == "Dec" || token == "Hex") {
            calc.select_radix(token == "Bin" ? 0 : token == "Dec" ? 1 : 2);
            continue;
        }
        if (token == "Byte" || token == "2Byte") {
            calc.select_width(token == "Byte" ? width_byte : width_two_bytes);
            continue;
        }
        std::vector<int> keys;
        // The whole token is tried as a caption first, so "CE" is the clear entry key and never
        // the digits C and E. "FF" is no caption and becomes two presses of F.
        if (const auto key = key_codes().find(token); key != key_codes().end()) {
            keys.push_back(key->second);
        } else {
            // at() throws for an unknown character, so a misspelt caption fails the test instead
            // of being skipped.
            for (const char digit : token) keys.push_back(key_codes().at(std::string(1, digit)));
        }
        for (const int key : keys) {
            const KeyOutcome outcome = calc.key_pressed(key);
            // Counting goes on after a refused key, as later keys in the sequence must still work.
            seen.beeps += outcome == KeyOutcome::beep ? 1 : 0;
            seen.radix_messages += outcome == KeyOutcome::radix_message ? 1 : 0;
        }
    }
    return seen;
}

// Each row gives a key sequence, the final display and the beeps and radix messages counted on the
// way; counts left out are 0. In "Hex Byte 4 NOT ROR" the low byte of NOT 4 is FB, and rotating it
// right gives 7D with the dropped 1 back on top, FD. In "Dec 5 ROL 7 =" the 5 becomes 10, and the
// 7 is dropped because nothing is pending after a bit key.
TEST(Calculator, KeySequencesAndTheirDisplays) {
    struct Case {
        const char* keys;
        const char* display;
        int beeps = 0;
        int radix_messages = 0;
    };
    const Case cases[] = {
        {"", " 0"},
        // Digits in the radix and width.
        {"Hex Byte 123", "23"},
        {"Hex Byte 123 2Byte", "0123"},
        {"Hex 123 Dec", " 291"},
        {"Bin Byte 101", " 0 0 0 0 0 1 0 1"},
        {"5 Bin Byte", " 0 0 0 0 0 1 0 1"},
        {"Bin 101", " 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0 1"},
        {"Bin 2", " 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0", 0, 1},
        {"Bin 1 9 F", " 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1", 0, 2},
        {"Dec 4 A", " 4", 0, 1},
        {"Hex FF", "00FF"},
        // Arithmetic: the pending operation takes the entry; "=" and bit keys end a chain.
        {"7 / 2 =", " 3"},
        {"7 +/- / 2 =", "-3"},
        {"5 / 0 =", " 5", 1},
        {"5 / 0 + 2 =", " 7", 1},
        {"2 + 3 = 4 + 1 =", " 6"},
        {"5 X X", " 0"},
        {"6 X 7 =", " 42"},
        {"3 _ 5 =", "-2"},
        {"9 + 1 + 1 +", " 11"},
        {"8 + +/-", " 8"},
        {"+/-", " 0"},
        {"4 + 5 = +/-", "-9"},
        {"4 + 5 CE 2 =", " 6"},
        {"4 + 5 Clear 2 =", " 2"},
        // Bit keys at the width.
        {"5 NOT", "-6"},
        {"Hex Byte 5 NOT", "FA"},
        {"Hex Byte 5 NOT Dec", "-6"},
        {"Hex Byte 81 ROL", "03"},
        {"Hex Byte 03 ROR", "81"},
        {"Hex Byte 81 SHR", "C0"},
        {"Hex Byte 81 SHL", "02"},
        {"Hex Byte 4 NOT ROR", "FD"},
        {"Hex 1 ROR", "8000"},
        {"Hex 8000 SHR", "C000"},
        {"Hex 4000 SHR", "2000"},
        {"Hex Byte 81 SHL SHL", "04"},
        {"Hex 0F AND 3C =", "000C"},
        {"Hex Byte F0 OR 0F =", "FF"},
        {"Hex Byte FF XOR 0F =", "F0"},
        {"Hex Byte FF AND 0F ROL", "1E"},
        {"Dec 5 ROL 7 =", " 10"},
        // The radix and width buttons show the total after an operator key, else the entry.
        {"2 + 3 Hex", "0003"},
        {"2 + Hex", "0002"},
        {"2 + 3 = Hex Byte", "05"},
        // The 64-bit range: a result outside it beeps and changes nothing.
        {"9223372036854775807", " 9223372036854775807"},
        {"9223372036854775807 8", " 9223372036854775807", 1},
        {"9223372036854775807 + 1 =", " 1", 1},
        {"9223372036854775807 + 1 = Clear 2 + 2 =", " 4", 1},
        {"4294967296 X 4294967296 =", " 4294967296", 1},
        {"9223372036854775807 +/- _ 1 =", "-9223372036854775808"},
        {"9223372036854775807 +/- _ 1 = +/-", "-9223372036854775808", 1},
        {"9223372036854775807 +/- _ 1 = / 1 +/- =", "-1", 1},
        // Beyond 32 bits the two's complement forms show zeros.
        {"Hex FFFFFFFFF", "0000"},
        {"Hex 7FFFFFFF", "FFFF"},
        {"Hex Byte 80000000 +/-", "00"},
    };
    for (const Case& c : cases) {
        // Names the key sequence in a failure, since all the rows share the same expectations.
        SCOPED_TRACE(c.keys);
        // A new calculator for each row keeps a pending operation, radix or width from reaching
        // the next one.
        Calculator calc;
        const Pressed seen = press(calc, c.keys);
        EXPECT_EQ(calc.display(), c.display);
        EXPECT_EQ(seen.beeps, c.beeps);
        EXPECT_EQ(seen.radix_messages, c.radix_messages);
    }
}

// The width buttons are off in Dec, where the width has no effect on the text, and on in both
// other radixes.
TEST(Calculator, StartsInDecimalAtTwoBytes) {
    Calculator calc;
    EXPECT_EQ(calc.radix(), 10);
    EXPECT_EQ(calc.width(), width_two_bytes);
    EXPECT_FALSE(calc.width_buttons_enabled());
    calc.select_radix(0);
    EXPECT_TRUE(calc.width_buttons_enabled());
    calc.select_radix(2);
    EXPECT_TRUE(calc.width_buttons_enabled());
}

TEST(Calculator, AKeyOutsideTheRadixChangesNothing) {
    Calculator calc;
    // Leaves 31 as the total, "+" pending and 2 as the entry, so a change to either number would
    // be noticed.
    press(calc, "Hex 1F + 2");
    const int64_t total = calc.total();
    const int64_t entry = calc.entry();
    calc.select_radix(0);
    // 3 was a valid digit in Hex, but Bin takes only 0 and 1, so the key is refused before it
    // reaches the entry.
    EXPECT_EQ(calc.key_pressed(3), KeyOutcome::radix_message);
    EXPECT_EQ(calc.total(), total);
    EXPECT_EQ(calc.entry(), entry);
    // The last key before the switch to Bin was the digit 2, so the entry is on show, not the
    // total: 2 is 10 in binary, padded to 16 digits.
    EXPECT_EQ(calc.display(), " 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0");
}

}  // namespace
}  // namespace ondrakite
