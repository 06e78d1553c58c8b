#pragma once
// The assembler library, loaded at the first Assemble from the program's own folder by its
// absolute path (never from the current folder or a search path).
#include <QLibrary>
#include <QString>
#include <cstdint>
#include <optional>

#include "assembler_editor/asm/asm_abi.h"

namespace ondrakite {

// What parse hands back.
struct ParseOutputs {
    int32_t result = 0;
    int32_t line = 0;
    int32_t code = 0;
    int32_t third = 0;   // passed on to goto_error as endselect
    int32_t fourth = 0;  // passed on as Error
    int32_t fifth = 0;   // passed on as char_offset
};

class AssemblerLibrary {
public:
    explicit AssemblerLibrary(const QString& program_folder);

    QString path() const { return path_; }

    // Loads the library and finds parse; false with problem() set when it cannot.
    bool load();
    QString problem() const { return problem_; }

    // Calls parse on the path (in the file system's encoding, with the contract's spare room) and
    // puts the text the library leaves in the buffer back into source_path. Needs load().
    ParseOutputs parse(QString& source_path);

private:
    QString path_;
    QLibrary library_;
    asm_parse_fn parse_ = nullptr;
    QString problem_;
};

}  // namespace ondrakite
