/*
 * Checks the editor search against stub programs in two temporary folders, which are handed over
 * as the PATH text, so the editors installed on the machine don't matter. The cases cover the
 * order of preference, the passing over of terminal editors and the refusal of relative places.
 */
#include "workbench/help/text_editor.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ondrakite;

namespace {

class TextEditorTest : public ::testing::Test {
protected:
    TextEditorTest() {
        QDir().mkpath(a);
        QDir().mkpath(b);
    }
    QString program(const QString& folder, const QString& name, bool executable = true) {
        QFile file(folder + "/" + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        // Without the execute bit the file exists but must not be found.
        if (executable) file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        return file.fileName();
    }

    // Must stay declared before a and b: members are initialised in declaration order, and both
    // paths are built from dir.
    QTemporaryDir dir;
    QString a = dir.path() + "/a";
    QString b = dir.path() + "/b";
};

}  // namespace

TEST_F(TextEditorTest, FindsTheFirstCommonEditorOnPath) {
    program(a, "xedit");
    const QString kate = program(b, "kate");
    program(a, "gedit", false);  // not runnable
    // xedit sits in the earlier folder but comes last in the list of common editors, so kate wins:
    // list order counts before folder order.
    EXPECT_EQ(find_text_editor("", "", a + ":" + b), kate);
}

TEST_F(TextEditorTest, AGraphicalVisualOrEditorComesFirst) {
    const QString gedit = program(a, "gedit");
    const QString mine = program(b, "my-editor");
    // vim is runnable here, so the cases naming it show that it is passed over by name, not
    // because it is missing.
    program(a, "vim");
    struct Case {
        const char* visual;
        const char* editor;
        QString expected;
    };
    const std::vector<Case> cases = {
        {"my-editor", "", mine},
        {"", "my-editor --wait", mine},
        {"vim", "my-editor", mine},  // a terminal editor is passed over
        {"vim", "nano", gedit},
        {"not-installed", "", gedit},
    };
    for (const Case& c : cases) EXPECT_EQ(find_text_editor(c.visual, c.editor, a + ":" + b), c.expected) << c.visual;
    EXPECT_EQ(find_text_editor(mine, "", ""), mine) << "an absolute path is taken as it is";
}

TEST_F(TextEditorTest, NeverLooksInTheCurrentFolder) {
    const QString saved = QDir::currentPath();
    program(a, "gedit");
    QDir::setCurrent(a);
    // The current folder holds a runnable gedit, so a "." or an empty entry that was followed
    // would find it.
    EXPECT_EQ(find_text_editor("", "", ".:a::"), "");
    EXPECT_EQ(find_text_editor("./gedit", "", ""), "");
    EXPECT_EQ(find_on_path("gedit", ""), "");
    QDir::setCurrent(saved);
}
