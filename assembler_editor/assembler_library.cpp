/*
 * Fixes the library's full path at construction and loads it at the first load(), which must have
 * returned true before parse() runs, because parse() calls through the pointer found there.
 */
#include "assembler_editor/assembler_library.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <vector>

namespace ondrakite {

AssemblerLibrary::AssemblerLibrary(const QString& program_folder)
    : path_(QDir(program_folder).absoluteFilePath(asm_library_file)) {}

bool AssemblerLibrary::load() {
    // A found routine marks the library as ready. Every failure below leaves parse_ null, so the
    // next call tries again from the start.
    if (parse_ != nullptr) return true;
    if (!QFileInfo(path_).isFile()) {
        problem_ = " I can not find the assembler library :" + path_;
        return false;
    }
    library_.setFileName(path_);
    if (!library_.load()) {
        problem_ = " I can not load the assembler library :" + path_ + "\n" + library_.errorString();
        return false;
    }
    parse_ = reinterpret_cast<asm_parse_fn>(library_.resolve(asm_parse_symbol));
    if (parse_ == nullptr) {
        problem_ = " The assembler library has no routine parse :" + path_;
        library_.unload();
        return false;
    }
    return true;
}

ParseOutputs AssemblerLibrary::parse(QString& source_path) {
    ParseOutputs out;
    const QByteArray name = QFile::encodeName(source_path);
    // The path with the spare room the contract promises, so that a library may hand back a
    // longer one.
    std::vector<char> buffer(static_cast<std::size_t>(name.size() + asm_path_spare_bytes + 1), '\0');
    std::copy(name.begin(), name.end(), buffer.begin());
    out.result = parse_(buffer.data(), &out.line, &out.code, &out.third, &out.fourth, &out.fifth);
    // The last byte is zeroed again so that decodeName stops inside the buffer even when the
    // routine has filled all the spare room.
    buffer.back() = '\0';
    source_path = QFile::decodeName(buffer.data());
    return out;
}

}  // namespace ondrakite
