#pragma once
// The files an assembly writes beside its source, named for the source's stem. Paths are
// in the file system's own encoding.
#include <string>

#include "assembler_editor/asm/assembler.h"
#include "assembler_editor/asm/output_paths.h"
#include "common/memory_image_file.h"

namespace ondrakite::assembler {

inline constexpr const char* rom_module_header = "ONDRAKITE ROM FILE Version 1.0.0.0";

// The module of an assembly with code: the lowest to the highest assembled address, gaps
// between its blocks holding the RAM or ROM marker; the comment is the source's file name,
// a line break in it written as a blank.
MemoryImageFile module_image(const Assembly& assembly, const std::string& source_name);

// The listing's text: every source line with its address and bytes, the symbols, and the
// error when there is one. `module_note` is its last line.
std::string format_listing(const Assembly& assembly, const std::string& source_name,
                           const std::string& module_note);

}  // namespace ondrakite::assembler
