#pragma once
// The editor's string resources: the instruction and directive templates by number, and the
// assembler's error texts as 3000 + code.
#include <QString>
#include <optional>
#include <vector>

#include "common/opcode_table.h"

namespace ondrakite {

inline constexpr int error_text_base = 3000;

// One template of an addressing mode's block.
struct TemplateItem {
    int number;
    const char* mnemonic;
    bool in_menu = true;  // 920 JMP and 940 JSR are in the table only
};

struct TemplateBlock {
    const char* caption;  // the submenu of Insert, Instruction
    AddressingMode mode;
    std::vector<TemplateItem> items;  // in the order of their menu items
};

// The instruction blocks in the order of their submenus.
const std::vector<TemplateBlock>& instruction_templates();

// The directive items in the order of the Directive submenu, with their numbers.
const std::vector<TemplateItem>& directive_templates();

// The string resource of that number; none when the table has no such entry.
std::optional<QString> editor_string(int number);

}  // namespace ondrakite
