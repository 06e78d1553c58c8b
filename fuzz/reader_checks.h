#pragma once
// The rules every file reader keeps, checked on one input at a time: by the fuzz targets on
// generated inputs and by the corpus replay test on the seed files.
#include <string>
#include <string_view>
#include <vector>

namespace ondrakite::fuzz {

// Feeds the input to one reader as a file's bytes and answers what went wrong; empty when
// the reader kept its rules: a refused file changed nothing, and what it loaded is written
// and read back alike. A crash or a hang is the fuzzer's or the test's to see.
using ReaderCheck = std::string (*)(std::string_view input);

std::string check_memory_image(std::string_view input);
std::string check_eprom(std::string_view input);
std::string check_whole_rom(std::string_view input);
std::string check_glyph_file(std::string_view input);
// The input is the section, a NUL, the key, a NUL, the value (UTF-8), a NUL and the file's
// bytes; with one NUL fewer, the value is "fuzz value"; with fewer than two, section "S",
// key "k" and the whole input as the file. A write must read back as written, or be
// refused with the file left as it was.
std::string check_profile(std::string_view input);
std::string check_project(std::string_view input);
// The input is an assembly source, which quillet hands the assembler as a file.
std::string check_assembly_source(std::string_view input);

struct NamedCheck {
    const char* reader;  // the name of its folder in the seed corpus
    ReaderCheck check;
};
const std::vector<NamedCheck>& reader_checks();

}  // namespace ondrakite::fuzz
