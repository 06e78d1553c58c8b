// The library's one entry.
#include "assembler_editor/asm/asm_abi.h"
#include "assembler_editor/asm/assemble_file.h"
#include "common/assembler_errors.h"

#include <string>
#include <type_traits>

// C linkage keeps the symbol's name plain, so a lookup of "parse" finds it, and default visibility
// exports it even from a build that hides symbols.
extern "C" __attribute__((visibility("default"))) int32_t parse(char* path, int32_t* line, int32_t* code,
                                                                 int32_t* third, int32_t* fourth, int32_t* fifth) {
    using namespace ondrakite;
    // This start value is the answer for a null path: code 23 with line and offsets 0.
    assembler::FileOutcome outcome{asm_cannot_open_input, 0, 0, 0};
    if (path != nullptr) outcome = assembler::assemble_file(std::string(path));
    // A caller may pass null for any result it doesn't want.
    if (line != nullptr) *line = outcome.line;
    if (code != nullptr) *code = outcome.code;
    // The end of the line goes out before its start: third is the end, fifth the start.
    if (third != nullptr) *third = outcome.line_end;
    if (fourth != nullptr) *fourth = outcome.code;
    if (fifth != nullptr) *fifth = outcome.line_start;
    return outcome.code;
}

static_assert(std::is_same_v<decltype(&parse), asm_parse_fn>, "parse is defined as the contract declares it");
