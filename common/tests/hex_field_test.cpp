/*
 * Checks the two readers of typed hexadecimal text against tables of cases. Both skip blanks, stop
 * at the first character that is no digit and give 0 when no digit came before it; they part ways
 * on input that is too long.
 */
#include "common/hex_field.h"

#include <gtest/gtest.h>

namespace ondrakite {
namespace {

TEST(HexField, LeadingDigits) {
    struct Case { const char* text; uint32_t value; };
    // Size decides here, not length: nine significant digits give FFFFFFFF, thirteen with leading
    // zeros give F.
    for (Case c : {Case{"F000", 0xF000}, {"ffff", 0xFFFF}, {"FFFF", 0xFFFF}, {"10000", 0x10000},
                   {"10001", 0x10001}, {"12G4", 0x12}, {"", 0}, {" ", 0}, {"G12", 0},
                   {" 4 0 0 0", 0x4000}, {"\t3f", 0x3F}, {"-5", 0}, {"$4000", 0},
                   {"FFFFFFFF", 0xFFFFFFFF}, {"123456789", 0xFFFFFFFF},
                   {"000000000000F", 0xF}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(read_hex_field(c.text), c.value);
    }
}

TEST(HexField, AddressFieldsTakeAtMostEightDigits) {
    struct Case { const char* text; std::optional<uint32_t> value; };
    // Leading zeros count as digits here, so nine zeros give no value.
    for (Case c : {Case{"4000", 0x4000}, {"FFFFFFFF", 0xFFFFFFFF}, {" 0000 4000", 0x4000}, {"", 0},
                   {"G", 0}, {"12345678G9", 0x12345678}, {"123456789", std::nullopt},
                   {"000000000", std::nullopt}, {"1 2345 6789", std::nullopt}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(read_hex_address_field(c.text), c.value);
    }
}

}  // namespace
}  // namespace ondrakite
