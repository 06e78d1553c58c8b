#pragma once
// Where an assembly writes beside its source, named for the source's stem. Paths are in the
// file system's own encoding. The editor shares these rules.
#include <string>

namespace ondrakite::assembler {

// The source path with its extension replaced: /a/prog.asm -> /a/prog.lst; a name without
// one gains it (/a/prog -> /a/prog.lst). Folders are never cut.
std::string listing_path_of(const std::string& source_path);
// prog.rom for code below $4000, else prog.ram.
std::string module_path_of(const std::string& source_path, bool rom);

}  // namespace ondrakite::assembler
