#pragma once
// The call of the assembler library, shared by the library and the editor that loads it.
#include <cstdint>

extern "C" {
// Assembles the source file named in `path_buffer` (the file system's encoding of the name,
// zero-terminated within `buffer_size` bytes) and writes its listing and module beside it.
// Sets *line and *code to the first error's line and code (0 on success); *line_end,
// *error and *line_start to where that line ends, the code again, and where it starts.
// The buffer keeps the path. Returns the code.
using asm_parse_fn = int32_t (*)(char* path_buffer, int32_t buffer_size, int32_t* line, int32_t* code,
                                 int32_t* line_end, int32_t* error, int32_t* line_start);
}

namespace ondrakite {
inline constexpr char asm_library_file[] = "asm.so";
inline constexpr char asm_parse_symbol[] = "parse";
}  // namespace ondrakite
