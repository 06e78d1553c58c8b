#pragma once
#include <cstdint>
#include <iosfwd>
#include <string>

namespace ondrakite {

// Small path helpers shared by the programs. Paths are Linux paths; a "\" counts as a
// separator too, so names that arrive in the Windows form (project files, settings) cut the
// same way. None of them changes the current folder.

// -1 when the path names a file that can be opened for reading, else 0 (a folder, an empty
// path, a missing or unreadable file, a FIFO or device). Shows nothing and leaves no error
// behind.
int16_t file_exists(const std::string& path);

// True when the path names a regular file (a link is followed), found without opening it.
// Readers ask first: opening a FIFO blocks until a writer comes, and a device may never end.
bool names_regular_file(const std::string& path);

// Opens the path for reading in binary, only when it names a regular file; true when open.
bool open_regular_file(const std::string& path, std::ifstream& file);

// The text before the last separator; empty when the path holds none.
std::string parent_path(const std::string& path);

// Sets name to the text after the last separator (the whole path when it holds none).
void file_name_part(const std::string& path, std::string& name);

}  // namespace ondrakite
