#include "common/file_paths.h"

#include <fstream>
#include <system_error>
#include <filesystem>

namespace ondrakite {

namespace {

constexpr const char* separators = "/\\";

}  // namespace

int16_t file_exists(const std::string& path) {
    if (path.empty()) return 0;
    // A folder opens as a stream on Linux, so it is ruled out first.
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return 0;
    std::ifstream file(path);
    return file.is_open() ? -1 : 0;
}

std::string parent_path(const std::string& path) {
    const std::size_t last = path.find_last_of(separators);
    return last == std::string::npos ? std::string() : path.substr(0, last);
}

int16_t file_name_part(const std::string& path, std::string& name) {
    const std::size_t last = path.find_last_of(separators);
    name = last == std::string::npos ? path : path.substr(last + 1);
    return -1;
}

}  // namespace ondrakite
