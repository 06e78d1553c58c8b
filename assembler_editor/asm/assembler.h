#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ondrakite::assembler {

// One line of the source with where it lies in the file.
struct SourceLine {
    std::string text;      // without its line break
    std::size_t offset;    // of its first character
    std::size_t end;       // just past its last character
};

// Lines end with CR LF, LF or CR; a last line without a break counts.
std::vector<SourceLine> split_source_lines(std::string_view text);

// What one line assembled to.
struct ListedLine {
    bool has_address = false;  // it took an address (code, data, a label, .ORG)
    int32_t address = 0;
    std::vector<uint8_t> bytes;
    std::optional<int64_t> value;  // a name's value for .EQU
};

struct Symbol {
    std::string name;  // as first written
    int64_t value = 0;
    bool label = true;  // false for an .EQU name
};

inline constexpr int32_t no_address = -1;
inline constexpr int32_t rom_end = 0x4000;  // the first RAM address

// The whole assembly of a source text: the first error, by line, and the code it made.
struct Assembly {
    int32_t error = 0;       // 0, or an error code 1-22
    int32_t error_line = 0;  // 1-based; one past the last line for a missing .END
    std::vector<SourceLine> lines;
    std::vector<ListedLine> listed;  // one per line; filled only before the error line
    std::vector<Symbol> symbols;     // in the order of definition
    std::vector<int32_t> memory;     // 65,536 cells, no_address where nothing was assembled
    int32_t lowest = no_address;     // the first and last assembled address
    int32_t highest = no_address;
    std::optional<int64_t> end_value;  // the operand of .END

    bool has_code() const { return lowest != no_address; }
    bool in_rom() const { return has_code() && lowest < rom_end; }
};

// Two passes over the text: the first lays out addresses and defines names, the second
// evaluates operands and stores the bytes. Only lines before the first error are assembled.
Assembly assemble_source(std::string_view text);

}  // namespace ondrakite::assembler
