/*
 * Turns one source file into a listing and, when it can, a module. The text is read whole and
 * assembled in memory; the listing is then written before the module, so a listing that fails
 * stops the module too. The small helpers only answer true or false, and assemble_file turns a
 * false into one of the file error codes, whose line and offsets are 0.
 */
#include "assembler_editor/asm/assemble_file.h"

#include "assembler_editor/asm/assembler.h"
#include "assembler_editor/asm/output_files.h"
#include "common/assembler_errors.h"
#include "common/file_paths.h"
#include "common/hex_format.h"
#include "common/memory_image_file.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace ondrakite::assembler {

namespace {

bool read_whole_file(const std::string& path, std::string& text) {
    if (!names_regular_file(path)) return false;  // a FIFO would block the open
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream contents;
    // An empty file still succeeds: inserting an empty buffer sets the fail bit of contents, not
    // of in, and text becomes empty.
    contents << in.rdbuf();
    if (in.bad()) return false;
    text = contents.str();
    return true;
}

bool write_whole_file(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Buffered bytes may be written out only at the close, so the state is tested after it; a
    // failed open shows up in the same test.
    out.close();
    return !out.fail();
}

// Whether the output would land on the source itself: the same file, by any name or link.
bool same_file(const std::string& output, const std::string& source) {
    std::error_code error;
    // For an output that does not exist yet this overload sets error and returns false instead of
    // throwing, so a new file may be written.
    return std::filesystem::equivalent(output, source, error);
}

// Offsets are reported as 32-bit integers: one of 3,000,000,000 is given as 2,147,483,647 rather
// than wrapping to a negative number.
int32_t clamp32(std::size_t value) {
    return value > INT32_MAX ? INT32_MAX : static_cast<int32_t>(value);
}

}  // namespace

FileOutcome assemble_file(const std::string& source_path) {
    std::string text;
    if (!read_whole_file(source_path, text)) return {asm_cannot_open_input, 0, 0, 0};

    const Assembly assembly = assemble_source(text);
    const std::string source_name = std::filesystem::path(source_path).filename().string();
    FileOutcome outcome{assembly.error, assembly.error_line, 0, 0};
    if (assembly.error != 0) {
        // For a missing .END the error line is one past the last, so index equals lines.size() and
        // both offsets become the text's size, an empty span at its end.
        const std::size_t index = static_cast<std::size_t>(assembly.error_line - 1);
        const std::size_t at = index < assembly.lines.size() ? assembly.lines[index].offset : text.size();
        outcome.line_start = clamp32(at);
        outcome.line_end = clamp32(index < assembly.lines.size() ? assembly.lines[index].end : text.size());
    }

    const bool module_wanted = assembly.error == 0 && assembly.has_code();
    const std::string module_path = module_path_of(source_path, assembly.in_rom());
    std::string note = "No code: no module was written.";
    MemoryImageFile image;
    if (module_wanted) {
        image = module_image(assembly, source_name);
        note = "Module " + std::filesystem::path(module_path).filename().string() + ": " +
               hex4(image.start_address) + "-" + hex4(image.end_address);
    }
    // No output is ever written over the source it comes from.
    const std::string listing_path = listing_path_of(source_path);
    const bool listed = !same_file(listing_path, source_path) &&
                        write_whole_file(listing_path, format_listing(assembly, source_name, note));
    // An error in the source outranks a listing that could not be written: the caller gets the
    // source's code and line, not 24.
    if (assembly.error != 0) return outcome;
    if (!listed) return {asm_cannot_open_listing, 0, 0, 0};
    // The comparison must come before the write, which would replace the source's content.
    if (module_wanted && (same_file(module_path, source_path) || !write_memory_image_file(module_path, image)))
        return {asm_cannot_open_output, 0, 0, 0};
    return outcome;
}

}  // namespace ondrakite::assembler
