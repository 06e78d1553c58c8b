/*
 * Derives the listing and module paths from the source path's text alone, without touching the
 * disk.
 */
#include "assembler_editor/asm/output_paths.h"

#include <filesystem>

namespace ondrakite::assembler {

namespace {
std::string with_extension(const std::string& source_path, const char* extension) {
    std::filesystem::path path(source_path);
    // Only the last extension goes, so prog.v2.asm becomes prog.v2.lst.
    path.replace_extension(extension);
    return path.string();
}
}  // namespace

std::string listing_path_of(const std::string& source_path) { return with_extension(source_path, ".lst"); }

std::string module_path_of(const std::string& source_path, bool rom) {
    return with_extension(source_path, rom ? ".rom" : ".ram");
}

}  // namespace ondrakite::assembler
