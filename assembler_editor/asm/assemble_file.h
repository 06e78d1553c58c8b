#pragma once
#include <cstdint>
#include <string>

namespace ondrakite::assembler {

// The outcome of assembling a file, as parse hands it back.
struct FileOutcome {
    int32_t code = 0;          // 0, or the first error's code 1-25
    int32_t line = 0;          // its line (1-based); 0 for the file errors 23-25
    int32_t line_start = 0;    // where that line starts and ends in the file
    int32_t line_end = 0;
};

// Reads the source, assembles it and writes the listing beside it (always, when it can), then
// the module (only when the source has no error and holds code). An output that is the source
// file itself is never written: error 24 for the listing, 25 for the module.
FileOutcome assemble_file(const std::string& source_path);

}  // namespace ondrakite::assembler
