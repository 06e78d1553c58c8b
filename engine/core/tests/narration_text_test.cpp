/*
 * Checks how the step narration's texts are filled in and laid out, without the engine fixture.
 * Codes such as %d are replaced by register values from a CpuState, and compose_step_message then
 * turns numbered texts into coloured pieces in the order separators, title, detail, comment. The
 * texts come from a callback, so the tests supply their own and can record which numbers are asked
 * for.
 */
#include "engine/core/narration_text.h"

#include <gtest/gtest.h>

#include <map>

namespace ondrakite {
namespace {

constexpr int32_t black = narration_title_colour;
constexpr int32_t blue = narration_detail_colour;
constexpr int32_t red = narration_comment_colour;

// The flags are mixed ones and zeros and the registers all differ, which makes most mix-ups
// between codes visible.
CpuState sample_cpu() {
    CpuState cpu;
    cpu.accumulator = 10;
    cpu.memory_data_register = 0xC3;
    cpu.index_register = 0x1234;
    cpu.zero_flag = 1;
    cpu.carry_flag = 0;
    cpu.interrupt_mask = 1;
    cpu.overflow_flag = 0;
    cpu.negative_flag = 1;
    return cpu;
}

// accumulator replaces the sample value, so one table can cover both ordinary bytes and values
// above 0xFF.
struct CompletionCase {
    const char* name;
    std::string text;
    NarrationPart part;
    int32_t accumulator;
    std::string expected;
};

// Each code is filled once, at its first place, and letter case counts. %x is filled in a detail
// but left alone in a comment. A byte prints as $ and two digits, so 10 gives $0A, while 256 gives
// a bare 100. The cases at the end of the text check that a final code is still found and a lone
// percent sign is left as it is.
TEST(NarrationText, CompletesTheFirstOccurrenceOfEachCode) {
    const CompletionCase cases[] = {
        {"every code", "%a %d %t %i %o %n %z %c %x", NarrationPart::detail, 10,
         "$4F00 $0A $C3 1 0 1 1 0 $1234"},
        {"second %d stays", "A=%d then %d", NarrationPart::detail, 10, "A=$0A then %d"},
        {"comment keeps %x", "X is %x", NarrationPart::comment, 10, "X is %x"},
        {"detail fills %x", "X is %x", NarrationPart::detail, 10, "X is $1234"},
        {"unknown code stays", "%q and %A", NarrationPart::detail, 10, "%q and %A"},
        {"marker 256", "A=%d", NarrationPart::detail, 256, "A=100"},
        {"marker 257", "A=%d", NarrationPart::comment, 257, "A=101"},
        {"code at the very end", "flag%z", NarrationPart::detail, 10, "flag1"},
        {"lone percent at the end", "100%", NarrationPart::detail, 10, "100%"},
        {"empty", "", NarrationPart::detail, 10, ""},
    };
    for (const CompletionCase& c : cases) {
        CpuState cpu = sample_cpu();
        cpu.accumulator = c.accumulator;
        EXPECT_EQ(complete_narration_text(c.text, c.part, cpu, 0x4F00), c.expected) << c.name;
    }
}

// position counts from 1: in "ab%dcd" the percent sign is at 3.
struct SubstituteCase {
    const char* name;
    const char* text;
    int position, code_number;
    int32_t address;
    const char* expected;
};

// Two characters at the position give way to the value: code 2 turns "ab%dcd" into "ab$0Acd". An
// unknown number or an empty text changes nothing.
TEST(NarrationText, SubstituteReplacesTwoCharactersOrNothing) {
    const SubstituteCase cases[] = {
        {"known code", "ab%dcd", 3, 2, 0, "ab$0Acd"},
        {"unknown code number", "ab%dcd", 3, 10, 0, "ab%dcd"},
        {"address past $FFFF: no prefix", "%a", 1, 1, 0x10000, "10000"},
        {"empty text", "", 1, 2, 0, ""},
    };
    const CpuState cpu = sample_cpu();
    for (const SubstituteCase& c : cases) {
        // A copy, because the function edits the string in place.
        std::string text = c.text;
        substitute_message_code(c.position, c.code_number, text, cpu, c.address);
        EXPECT_EQ(text, c.expected) << c.name;
    }
}

struct LayoutCase {
    const char* name;
    int16_t title, detail, comment;
    std::vector<NarrationPiece> expected;
};

// Separators depend on phrases inside the title, not on its number: "Get Opcode" and "Hard Reset"
// each bring the short row of stars, "Service Interrupt" the longer one, and a title with two
// phrases gets two rows. Details are indented by four spaces and comments by six.
TEST(NarrationText, LaysOutSeparatorsTitleDetailAndComment) {
    const std::map<int, std::string> texts = {
        {1, "Get Opcode from memory"},
        {2, "Service Interrupt now"},
        {3, "Hard Reset of the processor"},
        {4, "Get Opcode after a Hard Reset"},
        {5, "Decode the instruction"},
        {6, "A holds %d"},
        {7, "the address was %a"},
    };
    const NarrationTextSource source = [&](int number) {
        const auto found = texts.find(number);
        // A number without a text gives an empty string; its line is still laid out, with just the
        // indent and the line end.
        return found == texts.end() ? std::string() : found->second;
    };
    const std::string ten = "\r\n\r\n**********\r\n";
    const std::string seventeen = "\r\n\r\n*****************\r\n";
    const LayoutCase cases[] = {
        {"opcode title with both parts", 1, 6, 7,
         {{ten, black}, {"Get Opcode from memory\r\n", black}, {"    A holds $0A\r\n", blue},
          {"      the address was $4000\r\n", red}}},
        {"interrupt separator", 2, 0, 0,
         {{seventeen, black}, {"Service Interrupt now\r\n", black}}},
        {"hard reset separator", 3, 0, 0,
         {{ten, black}, {"Hard Reset of the processor\r\n", black}}},
        {"two phrases give two separators", 4, 0, 0,
         {{ten, black}, {ten, black}, {"Get Opcode after a Hard Reset\r\n", black}}},
        {"detail only", 0, 6, 0, {{"    A holds $0A\r\n", blue}}},
        {"comment only", -1, 0, 5, {{"      Decode the instruction\r\n", red}}},
        {"missing texts still give their lines", 99, 98, 97,
         {{"\r\n", black}, {"    \r\n", blue}, {"      \r\n", red}}},
        {"nothing", 0, 0, 0, {}},
    };
    for (const LayoutCase& c : cases) {
        EXPECT_EQ(compose_step_message(source, c.title, c.detail, c.comment, sample_cpu(), 0x4000),
                  c.expected)
            << c.name;
    }
}

// The callback is asked for the comment before the detail, although the arguments and the laid-out
// pieces have the detail first. In the second call 0 and -2 are skipped, so 7 alone is asked for.
TEST(NarrationText, ReadsTitleThenCommentThenDetailAndOnlyNumbersAboveZero) {
    std::vector<int> asked;
    const NarrationTextSource source = [&](int number) {
        asked.push_back(number);
        return std::string();
    };
    compose_step_message(source, 3, 4, 5, sample_cpu(), 0);
    compose_step_message(source, 0, -2, 7, sample_cpu(), 0);
    EXPECT_EQ(asked, (std::vector<int>{3, 5, 4, 7}));
}

}  // namespace
}  // namespace ondrakite
