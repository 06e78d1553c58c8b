#include "common/hex_field.h"

#include <gtest/gtest.h>

namespace ondrakite {
namespace {

TEST(HexField, LeadingDigits) {
    struct Case { const char* text; uint32_t value; };
    for (Case c : {Case{"F000", 0xF000}, {"ffff", 0xFFFF}, {"FFFF", 0xFFFF}, {"10000", 0x10000},
                   {"10001", 0x10001}, {"12G4", 0x12}, {"", 0}, {" ", 0}, {"G12", 0},
                   {" 4 0 0 0", 0x4000}, {"\t3f", 0x3F}, {"-5", 0}, {"$4000", 0},
                   {"FFFFFFFF", 0xFFFFFFFF}, {"123456789", 0xFFFFFFFF},
                   {"000000000000F", 0xF}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(read_hex_field(c.text), c.value);
    }
}

}  // namespace
}  // namespace ondrakite
