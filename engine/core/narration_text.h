#pragma once
// How one step narration post becomes lines of the message window's log: the texts of the
// three message numbers, completed with live register values, laid out with separators,
// indents and colours. The window only reads the texts and appends the pieces.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/machine.h"

namespace ondrakite {

// Colour numbers (red in the low byte) of the log's parts.
inline constexpr int32_t narration_title_colour = 0;          // black
inline constexpr int32_t narration_detail_colour = 0xFF0000;  // blue
inline constexpr int32_t narration_comment_colour = 255;      // red

// One run of text for the log's end, in one colour. Lines end in CR LF.
struct NarrationPiece {
    std::string text;
    int32_t colour = narration_title_colour;
    bool operator==(const NarrationPiece&) const = default;
};

// Replaces the two characters at the 1-based position by the value of the code number
// (1 %a, 2 %d, 3 %t, 4 %z, 5 %c, 6 %i, 7 %o, 8 %n, 9 %x); an unknown number or an empty
// text leaves the text as it was.
void substitute_message_code(int position, int code_number, std::string& text,
                             const CpuState& cpu, int32_t address);

// The first occurrence of each code replaced, in the order %a %d %t %i %o %n %z %c and, for
// a detail, %x.
enum class NarrationPart { detail, comment };
std::string complete_narration_text(std::string text, NarrationPart part, const CpuState& cpu,
                                    int32_t address);

// The text of a message number (>= 1): empty when the settings file has none.
using NarrationTextSource = std::function<std::string(int number)>;

// The pieces one post appends: separators for the phrases in the title, then the title,
// the indented detail and the further indented comment, each present when its number is
// above 0. Texts are read in the order title, comment, detail.
std::vector<NarrationPiece> compose_step_message(const NarrationTextSource& message_text,
                                                 int16_t title, int16_t detail,
                                                 int16_t comment, const CpuState& cpu,
                                                 int32_t address);

}  // namespace ondrakite
