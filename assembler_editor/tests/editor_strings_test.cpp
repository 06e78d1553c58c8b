/*
 * Checks the numbered strings behind the editor's templates and error messages. The template
 * tables supply numbers and mnemonics, which are compared with the opcode table and with the text
 * editor_string returns. Error codes are looked up in the same way, offset by 3000.
 */
#include "assembler_editor/editor_strings.h"

#include <gtest/gtest.h>
#include <set>

#include "common/assembler_errors.h"

namespace ondrakite {
namespace {

TEST(EditorStrings, TemplatesHaveTheirShapes) {
    EXPECT_EQ(editor_string(10), "Label:<place label> CLRIM #Comment");
    EXPECT_EQ(editor_string(120), "Label:<place label> POPSR #Comment");
    EXPECT_EQ(editor_string(1000), "Label:<place label>  ADD <integer, X> #Comment");
    EXPECT_EQ(editor_string(400), "Label:<place label>  BLDIV <integer> #Comment");
    EXPECT_EQ(editor_string(1460), "Label:<place label>  JSR <integer, X> #Comment");
    EXPECT_EQ(editor_string(940), "Label:<place label>  JSR <integer> #Comment");
    EXPECT_EQ(editor_string(1500), editor_string(640));  // Indirect LDA reads like Absolute LDA
    EXPECT_EQ(editor_string(2000), ".ORG <integer> # The start address of the program");
    EXPECT_EQ(editor_string(2100), ".4BYTE <integer> # Reserve 4 Bytes of memory");
    // Numbers without a string give an empty result; 3000 and 3026 lie just outside the error
    // range.
    EXPECT_FALSE(editor_string(11));
    EXPECT_FALSE(editor_string(3000));
    EXPECT_FALSE(editor_string(3026));
}

TEST(EditorStrings, EightyThreeMenuItemsOfTheProcessorsModes) {
    std::set<int> numbers;
    int menu_items = static_cast<int>(directive_templates().size());
    for (const TemplateItem& item : directive_templates()) numbers.insert(item.number);
    for (const TemplateBlock& block : instruction_templates()) {
        for (const TemplateItem& item : block.items) {
            SCOPED_TRACE(item.number);
            EXPECT_TRUE(find_opcode(item.mnemonic, block.mode)) << item.mnemonic << " in " << block.caption;
            // Directive numbers are already in the set, so this also fails when an instruction
            // reuses one of them.
            EXPECT_TRUE(numbers.insert(item.number).second);
            // This must stop the test on an empty result, because the next line dereferences it.
            ASSERT_TRUE(editor_string(item.number));
            // The spaces on both sides keep a mnemonic from matching inside a longer word.
            EXPECT_TRUE(editor_string(item.number)->contains(QString(" ") + item.mnemonic + " "));
            if (item.in_menu) ++menu_items;
        }
    }
    EXPECT_EQ(menu_items, 83);
    // The set is larger than the menu count because it also takes the templates whose in_menu is
    // false.
    EXPECT_EQ(numbers.size(), 85u);
}

TEST(EditorStrings, ErrorTextsAreResources3001To3025) {
    for (int code = 1; code <= 25; ++code)
        EXPECT_EQ(editor_string(3000 + code), QString::fromLatin1(assembler_error_text(code).data()));
    EXPECT_EQ(editor_string(3015), "This value (%) is too big to fit into an 8-bit field");
    EXPECT_EQ(editor_string(3022), "Undefined label");
}

}  // namespace
}  // namespace ondrakite
