#pragma once
#include <string>
#include <vector>

#include "assembler_editor/asm/assembler.h"

namespace ondrakite::assembler::testing {

// A source of lines ended with CR LF.
inline std::string source(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// The bytes assembled from `first` on.
inline std::vector<int> bytes_at(const Assembly& assembly, int first, int count) {
    std::vector<int> bytes;
    for (int k = 0; k < count; ++k) bytes.push_back(assembly.memory[static_cast<std::size_t>(first + k)]);
    return bytes;
}

}  // namespace ondrakite::assembler::testing
