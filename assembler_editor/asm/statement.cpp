/*
 * Cuts one source line into label, word and operand, and holds the rules for comparing and
 * checking names. A cutter moves forward over the line: the label goes first, then the mnemonic or
 * directive, then the operand up to the comment. The first fault ends the cut and stays in the
 * statement's error, beside the parts found so far. Whether a label is a valid name is left to a
 * separate check.
 */
#include "assembler_editor/asm/statement.h"

#include "assembler_editor/asm/expression.h"
#include "common/assembler_errors.h"
#include "common/opcode_table.h"

#include <algorithm>
#include <cctype>

namespace ondrakite::assembler {

namespace {

constexpr std::string_view label_prefix = "Label:";
constexpr std::string_view label_placeholder = "<place label>";
constexpr std::size_t longest_name = 8;

bool starts_with_no_case(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && is_word(text.substr(0, prefix.size()), prefix);
}

// Walks one line left to right.
class LineCutter {
public:
    explicit LineCutter(std::string_view line) : line_(line) {}

    void skip_blanks() {
        while (pos_ < line_.size() && is_blank(line_[pos_])) ++pos_;
    }
    bool at_end() const { return pos_ >= line_.size(); }
    // A comment begins here: "#" at the start of the line or after a blank.
    bool at_comment() const { return !at_end() && line_[pos_] == '#' && (pos_ == 0 || is_blank(line_[pos_ - 1])); }
    bool at_end_or_comment() const { return at_end() || at_comment(); }
    char peek() const { return line_[pos_]; }
    // Stopping at the end keeps pos_ valid for substr, which throws for a start beyond the line.
    void advance(std::size_t count = 1) { pos_ = std::min(line_.size(), pos_ + count); }
    std::string_view rest() const { return line_.substr(pos_); }

    // Ends only at a blank, so "NOP#x" is one word and its "#" opens no comment.
    std::string_view word() {
        const std::size_t start = pos_;
        while (pos_ < line_.size() && !is_blank(line_[pos_])) ++pos_;
        return line_.substr(start, pos_ - start);
    }
    // The text up to the comment or the end, blanks trimmed.
    std::string operand() {
        skip_blanks();
        const std::size_t start = pos_;
        while (!at_end_or_comment()) ++pos_;
        std::string_view text = line_.substr(start, pos_ - start);
        while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
        return std::string(text);
    }

private:
    std::string_view line_;
    std::size_t pos_ = 0;
};

// Takes a label from the front of the line; false (with statement.error) when it is malformed.
bool take_label(LineCutter& cut, Statement& statement) {
    const std::string_view rest = cut.rest();
    if (starts_with_no_case(rest, label_prefix)) {
        cut.advance(label_prefix.size());
        // The placeholder holds a blank, so it is matched whole here; word() would cut it at
        // "<place".
        if (cut.rest().substr(0, label_placeholder.size()) == label_placeholder) {
            cut.advance(label_placeholder.size());
            return true;
        }
        if (!cut.at_end() && cut.peek() == '<') {
            statement.error = asm_missing_integer;
            return false;
        }
        statement.label = std::string(cut.word());
        return true;
    }
    // A colon counts only within the first word, so one in a later operand or comment makes no
    // label.
    const std::size_t first_blank = std::min(rest.find_first_of(" \t"), rest.size());
    const std::size_t colon = rest.substr(0, first_blank).find(':');
    if (colon == std::string_view::npos) return true;
    if (colon == 0) {
        statement.error = asm_bad_statement;
        return false;
    }
    statement.label = std::string(rest.substr(0, colon));
    // Only the colon is passed, so in "loop:NOP" the cut goes on at NOP.
    cut.advance(colon + 1);
    return true;
}

bool is_directive(std::string_view word) { return !word.empty() && word.front() == '.'; }

}  // namespace

bool is_word(std::string_view word, std::string_view directive) {
    return word.size() == directive.size() &&
           std::equal(word.begin(), word.end(), directive.begin(), [](char a, char b) {
               // toupper is undefined for negative values other than EOF, and a plain char can be
               // negative, hence the casts.
               return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
           });
}

std::string name_key(std::string_view name) {
    std::string key(name);
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

int32_t check_name(std::string_view name) {
    // The empty test must precede front(). Characters are judged before length, so a long name
    // with a bad character is a bad statement, not a label too long.
    if (name.empty() || !is_name_start(name.front()) || !std::all_of(name.begin(), name.end(), is_name_char))
        return asm_bad_statement;
    return name.size() > longest_name ? asm_label_too_long : asm_ok;
}

Statement split_statement(std::string_view line) {
    Statement statement;
    LineCutter cut(line);
    cut.skip_blanks();
    if (cut.at_end_or_comment()) return statement;
    if (!take_label(cut, statement)) return statement;

    cut.skip_blanks();
    if (cut.at_end_or_comment()) return statement;
    std::string_view word = cut.word();
    if (!is_mnemonic(word) && !is_directive(word)) {
        // "name .EQU expr": the name stands where the mnemonic would.
        cut.skip_blanks();
        // The look-ahead runs on a copy, which leaves cut in front of .EQU for the second word()
        // below.
        LineCutter look = cut;
        if (!statement.label.empty() || look.at_end_or_comment() || !is_word(look.word(), ".EQU")) {
            statement.error = asm_bad_statement;
            return statement;
        }
        statement.label = std::string(word);
        word = cut.word();
    }
    statement.word = std::string(word);

    cut.skip_blanks();
    // This "#" usually follows a blank and would pass for a comment, so it is consumed before the
    // operand is read: "LDA #5 #five" gives immediate and "5".
    if (is_mnemonic(word) && !takes_no_operand(word) && !cut.at_end() && cut.peek() == '#') {
        statement.immediate = true;
        cut.advance();
    } else if (is_mnemonic(word) && takes_no_operand(word)) {
        // Here a "#" after a blank is a comment, so "INCA #5" is accepted while "INCA 5" is an
        // error.
        if (!cut.at_end_or_comment()) statement.error = asm_expression_not_wanted;
        return statement;
    }
    statement.operand = cut.operand();
    return statement;
}

}  // namespace ondrakite::assembler
