#pragma once
// A source file holds one byte a character (Latin-1): the characters of a text beyond that,
// what a save writes in their place, and the question it asks first.
#include <QString>
#include <vector>

namespace ondrakite {

inline constexpr char beyond_8_bits_title[] = "Characters beyond 8 bits";

// A character beyond 8 bits where it stands in the text, in UTF-16 units.
struct WideCharacter {
    qsizetype position;
    qsizetype length;  // 2 for a surrogate pair
    char32_t code;     // a lone surrogate is a character of its own
};

// First to last.
std::vector<WideCharacter> characters_beyond_8_bits(const QString& text);

// The text with one "?" in place of each such character.
QString with_question_marks(const QString& text);

// Names the first of `wide` (not empty) and its line (lines end with '\n'), how many there
// are, and the choice: OK saves "?" in their place, Cancel saves nothing.
QString beyond_8_bits_question(const QString& text, const std::vector<WideCharacter>& wide);

}  // namespace ondrakite
