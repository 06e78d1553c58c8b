#pragma once
// The call of the assembler library: the contract between the editor and any assembler
// library it loads, shared by ours and the editor.
#include <cstdint>

extern "C" {
// int32_t parse(path, line, code, third, fourth, fifth)
//   path    pointer to the zero-terminated 8-bit path of the source file (the file system's
//           encoding of the name). The caller's buffer holds the path and at least 4,096 spare
//           bytes after it; our library writes nothing back into it.
//   line    pointer to a signed 32-bit integer, 0 on entry: the 1-based line of the error
//   code    pointer to a signed 32-bit integer, 0 on entry: 0 on success, else the error 1-25
//   third   pointer to a signed 32-bit integer, 0 on entry: ours, where the error's line ends
//   fourth  pointer to a signed 32-bit integer, 0 on entry: ours, the code again
//   fifth   pointer to a signed 32-bit integer, 0 on entry: ours, where the error's line starts
// Result: a signed 32-bit integer; ours is the code. The listing and the module are written
// beside the source.
using asm_parse_fn = int32_t (*)(char* path, int32_t* line, int32_t* code, int32_t* third, int32_t* fourth,
                                 int32_t* fifth);
}

namespace ondrakite {
inline constexpr char asm_library_file[] = "asm.so";
inline constexpr char asm_parse_symbol[] = "parse";
// The room a caller leaves after the path in its buffer.
inline constexpr int asm_path_spare_bytes = 4096;
}  // namespace ondrakite
