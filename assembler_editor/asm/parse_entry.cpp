// The library's one entry.
#include "assembler_editor/asm/asm_abi.h"
#include "assembler_editor/asm/assemble_file.h"
#include "common/assembler_errors.h"

#include <cstring>
#include <string>

// Fills every result pointer that is not null and returns the outcome's code, whether or not the
// path could be used.
extern "C" __attribute__((visibility("default"))) int32_t parse(char* path_buffer, int32_t buffer_size,
                                                                 int32_t* line, int32_t* code, int32_t* line_end,
                                                                 int32_t* error, int32_t* line_start) {
    using namespace ondrakite;
    // This outcome stands when the path is null, unterminated or in a buffer of no size, so
    // callers still get an error code, with zeros for the lines.
    assembler::FileOutcome outcome{asm_cannot_open_input, 0, 0, 0};
    // A path with no terminator inside its buffer is no path.
    const void* terminator =
        path_buffer != nullptr && buffer_size > 0 ? std::memchr(path_buffer, 0, static_cast<std::size_t>(buffer_size)) : nullptr;
    // The zero found above keeps this copy inside the buffer.
    if (terminator != nullptr) outcome = assembler::assemble_file(std::string(path_buffer));
    if (line != nullptr) *line = outcome.line;
    if (code != nullptr) *code = outcome.code;
    if (line_end != nullptr) *line_end = outcome.line_end;
    // error repeats the value given through code.
    if (error != nullptr) *error = outcome.code;
    if (line_start != nullptr) *line_start = outcome.line_start;
    return outcome.code;
}
