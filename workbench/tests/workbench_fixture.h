#pragma once
// A throw-away install root for the shell's tests: root/bin, root/config with a copy of the
// built default character ROM, root/data.
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

// QStrings in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace ondrakite {

struct InstallRootFixture {
    QTemporaryDir dir;
    QString root = dir.path() + "/root";
    QString program = root + "/bin/zelko";

    explicit InstallRootFixture(bool with_default_char_rom = true) {
        for (const char* folder : {"bin", "config", "data", "project", "help"}) QDir().mkpath(root + "/" + folder);
        if (with_default_char_rom) {
            EXPECT_TRUE(QFile::copy(qEnvironmentVariable("ONDRAKITE_BUILD_ROOT") + "/config/default.cro",
                                    root + "/config/default.cro"));
        }
    }
};

}  // namespace ondrakite
