#pragma once
// A throw-away install root for the shell's tests: root/bin, root/config with a copy of the
// built default character ROM, root/data; and what the shell's fixtures read back.
#include "platform/scripted_dialogs.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QString>
#include <QStringList>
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

// A file's bytes; empty when it cannot be read.
inline QByteArray read_all(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the bytes as the whole file.
inline void write_all(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The open children of a main window's area, in load order.
inline QStringList open_form_names(const QMdiArea& area) {
    QStringList names;
    for (QMdiSubWindow* child : area.subWindowList(QMdiArea::CreationOrder))
        if (!child->isHidden()) names << child->widget()->objectName();
    return names;
}

// The texts of the message boxes asked for, in order.
inline QStringList message_box_texts(const ScriptedDialogs& dialogs) {
    QStringList texts;
    for (const MessageBoxRequest& box : dialogs.message_boxes) texts << box.text;
    return texts;
}

// Lets posted events and deferred deletes run, a few passes for the ones they post.
inline void settle_events() {
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

}  // namespace ondrakite
