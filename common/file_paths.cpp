#include "common/file_paths.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace ondrakite {

namespace {

constexpr const char* separators = "/\\";

}  // namespace

int16_t file_exists(const std::string& path) {
    // A folder opens as a stream on Linux and a FIFO blocks the open: only a regular file is opened.
    std::ifstream file;
    return open_regular_file(path, file) ? -1 : 0;
}

bool names_regular_file(const std::string& path) {
    if (path.empty()) return false;
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool open_regular_file(const std::string& path, std::ifstream& file) {
    if (!names_regular_file(path)) return false;
    file.open(path, std::ios::binary);
    return file.is_open();
}

std::string parent_path(const std::string& path) {
    const std::size_t last = path.find_last_of(separators);
    return last == std::string::npos ? std::string() : path.substr(0, last);
}

void file_name_part(const std::string& path, std::string& name) {
    const std::size_t last = path.find_last_of(separators);
    name = last == std::string::npos ? path : path.substr(last + 1);
}

}  // namespace ondrakite
