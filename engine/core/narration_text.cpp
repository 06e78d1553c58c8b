#include "engine/core/narration_text.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "common/hex_format.h"

namespace ondrakite {
namespace {

// A flag value other than 1 shows as 0.
std::string flag_text(int16_t flag) { return flag == 1 ? "1" : "0"; }

struct Code {
    std::string_view text;
    int number;
};

// In the order the codes are completed.
constexpr std::array<Code, 9> codes_in_order = {{
    {"%a", 1}, {"%d", 2}, {"%t", 3}, {"%i", 6}, {"%o", 7},
    {"%n", 8}, {"%z", 4}, {"%c", 5}, {"%x", 9},
}};

struct Separator {
    std::string_view phrase;
    std::size_t asterisks;
};

// Each asterisk count equals the length of its phrase, for example 10 for "Get Opcode".
constexpr std::array<Separator, 3> separators = {{
    {"Get Opcode", 10}, {"Service Interrupt", 17}, {"Hard Reset", 10},
}};

constexpr std::string_view line_end = "\r\n";

// Numbers below 1 mean an absent part and never reach the text source.
std::string text_of(const NarrationTextSource& message_text, int16_t number) {
    return number >= 1 ? message_text(number) : std::string();
}

}  // namespace

void substitute_message_code(int position, int code_number, std::string& text,
                             const CpuState& cpu, int32_t address) {
    if (text.empty()) return;
    std::string value;
    switch (code_number) {
        case 1: value = hex4(address); break;
        case 2: value = hex2(cpu.accumulator); break;
        case 3: value = hex2(cpu.memory_data_register); break;
        case 4: value = flag_text(cpu.zero_flag); break;
        case 5: value = flag_text(cpu.carry_flag); break;
        case 6: value = flag_text(cpu.interrupt_mask); break;
        case 7: value = flag_text(cpu.overflow_flag); break;
        case 8: value = flag_text(cpu.negative_flag); break;
        case 9: value = hex4(cpu.index_register); break;
        default: return;
    }
    const auto head_length = static_cast<std::size_t>(position - 1);
    text = text.substr(0, head_length) + value + text.substr(std::min(text.size(), head_length + 2));
}

std::string complete_narration_text(std::string text, NarrationPart part, const CpuState& cpu,
                                    int32_t address) {
    for (const Code& code : codes_in_order) {
        // A %x in a comment stays in the text as it is.
        if (code.number == 9 && part == NarrationPart::comment) continue;
        const std::size_t found = text.find(code.text);
        // find counts from 0, the substitution from 1.
        if (found != std::string::npos)
            substitute_message_code(static_cast<int>(found) + 1, code.number, text, cpu, address);
    }
    return text;
}

std::vector<NarrationPiece> compose_step_message(const NarrationTextSource& message_text,
                                                 int16_t title, int16_t detail,
                                                 int16_t comment, const CpuState& cpu,
                                                 int32_t address) {
    const std::string title_text = text_of(message_text, title);
    std::string comment_text = text_of(message_text, comment);
    std::string detail_text = text_of(message_text, detail);
    // The title is not completed, so a code in it would show literally.
    if (detail > 0)
        detail_text = complete_narration_text(detail_text, NarrationPart::detail, cpu, address);
    if (comment > 0)
        comment_text = complete_narration_text(comment_text, NarrationPart::comment, cpu, address);

    std::vector<NarrationPiece> pieces;
    for (const Separator& separator : separators) {
        if (title_text.find(separator.phrase) != std::string::npos) {
            // The texts before it end their own lines, so these two line ends leave two blank
            // lines above the asterisks.
            std::string row = std::string(line_end) + std::string(line_end);
            row += std::string(separator.asterisks, '*') + std::string(line_end);
            pieces.push_back({row, narration_title_colour});
        }
    }
    // The number decides, not the text: a title whose text is empty still adds an empty line.
    if (title > 0) pieces.push_back({title_text + std::string(line_end), narration_title_colour});
    if (detail > 0)
        pieces.push_back({"    " + detail_text + std::string(line_end), narration_detail_colour});
    if (comment > 0)
        pieces.push_back({"      " + comment_text + std::string(line_end), narration_comment_colour});
    return pieces;
}

}  // namespace ondrakite
