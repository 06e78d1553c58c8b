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

}  // namespace ondrakite
