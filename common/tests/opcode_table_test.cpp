/*
 * Checks the opcode table as a whole, then the lookups by mnemonic and mode. The first test walks
 * the table once and counts distinct opcodes and names; the second asks for single entries in
 * mixed case, including pairs that must not be found.
 */
#include "common/opcode_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

using namespace ondrakite;

TEST(OpcodeTable, SeventyNineDistinctOpcodesWithOneEntryPerMnemonicAndMode) {
    std::set<int> opcodes;
    std::set<std::pair<std::string, AddressingMode>> names;
    int previous = -1;
    for (const OpcodeEntry& entry : opcode_table()) {
        // Strictly rising opcodes rule out duplicates, and starting from -1 lets opcode 0 pass as
        // the first entry.
        EXPECT_GT(entry.opcode, previous) << entry.mnemonic;
        previous = entry.opcode;
        opcodes.insert(entry.opcode);
        names.insert({std::string(entry.mnemonic), entry.mode});
        EXPECT_EQ(entry.length, instruction_length(entry.mode)) << entry.mnemonic;
    }
    EXPECT_EQ(opcode_table().size(), 79u);
    EXPECT_EQ(opcodes.size(), 79u);
    EXPECT_EQ(names.size(), 79u);
}

TEST(OpcodeTable, LookupsIgnoreCase) {
    // ASSERT ends the test when the entry is absent, because the next line dereferences the
    // result.
    ASSERT_TRUE(find_opcode("lda", AddressingMode::indirect_postindexed));
    EXPECT_EQ(find_opcode("lda", AddressingMode::indirect_postindexed)->opcode, 0x95);
    EXPECT_EQ(find_opcode("BldSp", AddressingMode::big_immediate)->length, 3);
    EXPECT_FALSE(find_opcode("STA", AddressingMode::immediate));
    EXPECT_FALSE(find_opcode("LDAX", AddressingMode::absolute));

    EXPECT_TRUE(is_mnemonic("jnz"));
    EXPECT_FALSE(is_mnemonic(".ORG"));
    EXPECT_TRUE(takes_no_operand("Rts"));
    EXPECT_FALSE(takes_no_operand("ADD"));
    EXPECT_FALSE(takes_no_operand("NOPE"));
}
