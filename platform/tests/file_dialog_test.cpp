#include "platform/file_dialog.h"

#include "platform/qt_dialog_provider.h"
#include "platform/scripted_dialogs.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ondrakite {
namespace {

TEST(FileDialogFilter, BecomesQtNameFilters) {
    const struct {
        const char* filter;
        QStringList expected;
    } cases[] = {
        {"Project file(*.prj)|*.prj", {"Project file(*.prj)"}},
        {"Assembler Files|*.asm|All files|*.*", {"Assembler Files (*.asm)", "All files (*.*)"}},
        {"Images|*.bmp;*.cro", {"Images (*.bmp *.cro)"}},
        {"", {}},
        {"Dangling description", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qt_name_filters(c.filter), c.expected) << c.filter;
}

TEST(FileDialogFlags, SetUpTheQtDialog) {
    QTemporaryDir dir;
    const struct {
        FileDialogKind kind;
        int flags;
        QFileDialog::FileMode mode;
        bool confirms_overwrite;
    } cases[] = {
        {FileDialogKind::open, ofn::hide_read_only, QFileDialog::AnyFile, false},  // New Project types a new name
        {FileDialogKind::open, ofn::file_must_exist, QFileDialog::ExistingFile, false},
        {FileDialogKind::save, 2054, QFileDialog::AnyFile, true},                   // overwrite prompt
        {FileDialogKind::save, ofn::hide_read_only, QFileDialog::AnyFile, false},
    };
    for (const auto& c : cases) {
        FileDialogRequest request;
        request.kind = c.kind;
        request.title = " Save Project As";
        request.filter = "Project file(*.prj)|*.prj|All files|*.*";
        request.filter_index = 2;
        request.flags = c.flags;
        request.initial_name = " ";
        request.initial_folder = dir.path();
        const std::unique_ptr<QFileDialog> dialog = make_file_dialog(request);
        EXPECT_EQ(dialog->fileMode(), c.mode) << c.flags;
        EXPECT_EQ(!dialog->testOption(QFileDialog::DontConfirmOverwrite), c.confirms_overwrite) << c.flags;
        EXPECT_EQ(dialog->acceptMode(),
                  c.kind == FileDialogKind::save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog->windowTitle(), " Save Project As");
        EXPECT_EQ(dialog->selectedNameFilter(), "All files (*.*)");
        EXPECT_EQ(dialog->directory().path(), dir.path());
    }
}

TEST(ScriptedDialogs, AnswersFileDialogs) {
    ScriptedDialogs dialogs;
    dialogs.answer_file("/home/learner/lab1.prj");
    dialogs.cancel_file();
    EXPECT_EQ(show_open_dialog(" Open Project", "Project file(*.prj)|*.prj", ofn::hide_read_only, " "),
              "/home/learner/lab1.prj");
    EXPECT_EQ(show_save_dialog(" Save Project As", "Project file(*.prj)|*.prj", 2054, " "), std::nullopt);
    EXPECT_EQ(show_open_dialog("no answer left", "", 0), std::nullopt);
    ASSERT_EQ(dialogs.file_dialogs.size(), 3u);
    EXPECT_EQ(dialogs.file_dialogs[0].kind, FileDialogKind::open);
    EXPECT_EQ(dialogs.file_dialogs[0].title, " Open Project");
    EXPECT_EQ(dialogs.file_dialogs[0].filter, "Project file(*.prj)|*.prj");
    EXPECT_EQ(dialogs.file_dialogs[1].kind, FileDialogKind::save);
    EXPECT_EQ(dialogs.file_dialogs[1].flags, 2054);
}

}  // namespace
}  // namespace ondrakite
