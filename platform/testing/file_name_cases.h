#pragma once
// File names that settings and project files must store and give back, each as the file
// system spells it (UTF-8 on Linux).
#include <QString>

namespace ondrakite {

struct FileNameCase {
    const char* why;
    QString name;
};

inline const FileNameCase file_name_cases[] = {
    {"ASCII", QStringLiteral("lab.prj")},
    {"Latin-1", QString::fromUtf8("caf\u00e9.prj")},
    {"beyond Latin-1", QString::fromUtf8("ji\u0159\u00ed.prj")},
    {"blanks at the ends", QString::fromUtf8(" ji\u0159\u00ed lab.prj ")},
    // U+0160 is C5 A0: its last byte, read as Latin-1, is the no-break blank.
    {"a last byte $A0", QString::fromUtf8("lab \u0160")},
};

// Lengths of names and paths around the old readers' buffers (127 and 254 characters) and up
// to what the file system takes (4,096 bytes).
inline constexpr int long_name_lengths[] = {126, 127, 128, 300, 4000};

// A path of exactly `length` characters under `folder`, every name in it within the file
// system's 255 bytes; nothing is made. `length` must leave room for a separator and a
// character after `folder`.
inline QString path_of_length(const QString& folder, int length) {
    QString path = folder;
    while (length - path.size() > 201) path += "/" + QString(199, u'd');
    return path + "/" + QString(length - path.size() - 1, u'f');
}

}  // namespace ondrakite
