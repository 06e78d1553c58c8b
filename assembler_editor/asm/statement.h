#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace ondrakite::assembler {

// One source line cut into its parts: [label] [mnemonic or directive [operand]] [#comment].
struct Statement {
    std::string label;    // "name:", "Label:name", or the name before .EQU; empty when none
    std::string word;     // the mnemonic or directive as written; empty when none
    std::string operand;  // trimmed, without the comment; for "#expr" the text after "#"
    bool immediate = false;  // the operand began with "#"
    int32_t error = 0;       // the first error of the line's shape, 0 when none

    bool empty() const { return label.empty() && word.empty(); }
};

// Splits one line. A "#" at the start of the line or after a blank starts a comment, except
// the "#" that begins the operand of a mnemonic that takes one. The templates' unedited
// "Label:<place label>" and a bare "Label:" are no label; the label's name is not checked here.
Statement split_statement(std::string_view line);

// 0 for a valid name, 1 for a bad one, 19 for one longer than eight characters.
int32_t check_name(std::string_view name);

// The name in upper case, as names are matched without regard to case.
std::string name_key(std::string_view name);

// True when a directive's word is `directive` (".ORG", ...), without regard to case.
bool is_word(std::string_view word, std::string_view directive);

}  // namespace ondrakite::assembler
