/*
 * Gives each editor test its own window, temporary folder and scripted dialogs. A test writes its
 * files into the folder, queues the dialog answers, runs a window command and then reads the text
 * box, the recorded dialogs and the pauses. Answers have to be queued before the command that asks
 * for them. ONDRAKITE_BUILD_ROOT must name the built tree, as the window's setup takes its folders
 * from it.
 */
#pragma once
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "assembler_editor/editor_window.h"
#include "platform/program_title.h"
#include "platform/scripted_dialogs.h"

namespace ondrakite::testing {

inline QString build_root() { return qEnvironmentVariable("ONDRAKITE_BUILD_ROOT"); }

// The editor over the built install root, with its waits and beeps recorded instead of made.
class EditorTest : public ::testing::Test {
protected:
    EditorTest() {
        set_program_title(editor_caption);
        window = std::make_unique<Form1>(setup_with(build_root() + "/bin"));
    }

    EditorSetup setup_with(const QString& program_folder) {
        return {program_folder, build_root(),
                [this](int ms) { pauses.push_back({ms, window ? window->status_text() : QString()}); },
                [this] { ++beeps; }};
    }

    QString file(const QString& name) const { return folder.filePath(name); }
    QString write(const QString& name, const QByteArray& bytes) const {
        QFile out(file(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return file(name);
    }
    static QByteArray read(const QString& path) {
        QFile in(path);
        // A file that cannot be opened reads as empty, so a check for empty contents does not
        // prove that the file exists.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    // Opens the file through the Open command.
    void open(const QString& path) {
        dialogs.answer_file(path);
        window->Open_File();
    }

    QTextEdit& box() { return window->text_box(); }
    QString text() { return box().toPlainText(); }
    int caret() { return box().textCursor().position(); }
    // Qt counts blocks from 0, the editor's lines from 1.
    int caret_line() { return box().textCursor().block().blockNumber() + 1; }
    void select(int from, int to) {
        QTextCursor cursor(box().document());
        cursor.setPosition(from);
        // KeepAnchor leaves the anchor at from, so the caret ends at to; equal values just place
        // the caret.
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        box().setTextCursor(cursor);
    }
    QString selected() { return box().textCursor().selectedText(); }

    struct Pause {
        int milliseconds;
        QString status;  // the status line while it lasted
    };
    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    std::vector<Pause> pauses;
    int beeps = 0;
    // Declared last so that it is destroyed first, while the pauses and beeps its callbacks write
    // to still exist.
    std::unique_ptr<Form1> window;
};

}  // namespace ondrakite::testing
