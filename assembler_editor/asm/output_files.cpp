/*
 * Renders a finished Assembly into its two outputs without touching the disk: the module as an
 * image of cells, and the listing as text. Both read the same per-address and per-line tables and
 * change nothing in them. The small text helpers fix the listing's column widths and its CR LF
 * line ends, so a change in one shifts or alters every row that uses it.
 */
#include "assembler_editor/asm/output_files.h"

#include "common/assembler_errors.h"
#include "common/image_lines.h"

#include <cstdio>

namespace ondrakite::assembler {

namespace {

// Both markers lie above 255, so a gap can't be mistaken for an assembled byte.
constexpr int32_t ram_unset_marker = 256;
constexpr int32_t rom_empty_marker = 257;
constexpr std::size_t bytes_per_row = 4;

std::string hex(int64_t value, int digits) {
    // Room enough for the 16 hex digits of any 64-bit value and the closing zero; digits is a
    // minimum width, so longer values are not cut.
    char text[24];
    std::snprintf(text, sizeof text, "%0*llX", digits, static_cast<unsigned long long>(value));
    return text;
}

std::string padded(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

// Five bytes 1 to 5 give "01 02 03 04 ...", 15 characters, which still leaves two blanks in the
// 17-wide column of the listing.
std::string byte_column(const std::vector<uint8_t>& bytes) {
    std::string column;
    for (std::size_t k = 0; k < bytes.size() && k < bytes_per_row; ++k) {
        if (k > 0) column += ' ';
        column += hex(bytes[k], 2);
    }
    if (bytes.size() > bytes_per_row) column += " ...";
    return column;
}

// 16384 gives "$4000", while -1 and 70000 lie outside 16 bits and stay decimal.
std::string value_text(int64_t value) {
    if (value >= 0 && value <= 0xFFFF) return "$" + hex(value, 4);
    return std::to_string(value);
}

void line(std::string& out, const std::string& text) {
    out += text;
    out += "\r\n";
}

std::string error_text(int32_t code, int32_t line_number) {
    return "*** ERROR " + std::to_string(code) + " on line " + std::to_string(line_number) + ": " +
           std::string(assembler_error_text(code));
}

}  // namespace

// Needs an assembly that has code: without it lowest and highest are both -1, and the loop would
// index memory with that. assemble_file checks has_code() first.
MemoryImageFile module_image(const Assembly& assembly, const std::string& source_name) {
    // The lowest address alone decides: code at $3FFF and $4000 together still makes a ROM module,
    // with ROM markers in all its gaps.
    const bool rom = assembly.in_rom();
    MemoryImageFile image;
    image.header = rom ? rom_module_header : ram_file_header;
    image.start_address = assembly.lowest;
    image.end_address = assembly.highest;
    image.tag = ram_file_tag;
    image.comment = line_breaks_as_blanks(source_name);
    const int32_t gap = rom ? rom_empty_marker : ram_unset_marker;
    for (int32_t address = assembly.lowest; address <= assembly.highest; ++address) {
        const int32_t byte = assembly.memory[static_cast<std::size_t>(address)];
        image.values.push_back(byte == no_address ? gap : byte);
    }
    return image;
}

std::string format_listing(const Assembly& assembly, const std::string& source_name,
                           const std::string& module_note) {
    std::string out;
    line(out, "Ondrakite assembler listing of " + source_name);
    line(out, "");
    line(out, "Line  Addr    Bytes            Source");
    for (std::size_t i = 0; i < assembly.lines.size(); ++i) {
        // Relies on one listed entry per source line. Entries from the error line on keep their
        // defaults, so those rows show only the number and the source text.
        const ListedLine& listed = assembly.listed[i];
        std::string address;
        // A name's value takes the address column, marked with "=": an .EQU of 3 shows as
        // "=$0003".
        if (listed.value) address = "=" + value_text(*listed.value);
        else if (listed.has_address) address = hex(listed.address, 4);
        char number[32];
        std::snprintf(number, sizeof number, "%4zu  ", i + 1);
        line(out, number + padded(address, 8) + padded(byte_column(listed.bytes), 17) + assembly.lines[i].text);
        // A missing .END has a line number past the last row, so it never matches here and appears
        // only in the closing summary; other errors appear in both places.
        if (assembly.error != 0 && static_cast<std::size_t>(assembly.error_line) == i + 1)
            line(out, error_text(assembly.error, assembly.error_line));
    }
    line(out, "");
    line(out, "Symbols");
    if (assembly.symbols.empty()) line(out, "  (none)");
    for (const Symbol& symbol : assembly.symbols)
        line(out, "  " + padded(symbol.name, 10) + value_text(symbol.value) + (symbol.label ? "" : "  (.EQU)"));
    line(out, "");
    if (assembly.error != 0) {
        line(out, error_text(assembly.error, assembly.error_line));
        line(out, "No module was written.");
    } else {
        line(out, "No errors.");
        if (!module_note.empty()) line(out, module_note);
    }
    return out;
}

}  // namespace ondrakite::assembler
