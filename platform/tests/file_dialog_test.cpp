/*
 * Checks how filter strings, flags and typed names in the Windows style become Qt file dialogs and
 * returned paths. Some tests build a dialog with make_file_dialog and inspect it without running
 * it modally. Others queue answers in a ScriptedDialogs, call the show functions and then read
 * back the requests it recorded.
 */
#include "platform/file_dialog.h"

#include "platform/qt_dialog_provider.h"
#include "platform/scripted_dialogs.h"
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeView>
#include <gtest/gtest.h>

namespace ondrakite {
namespace {

// The filter string alternates descriptions and patterns. A description that already carries its
// pattern is not given it twice, semicolons between patterns become blanks, and a description
// without a pattern yields no filter at all.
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

// Each row is one kind and flag value with the dialog state it must lead to. The two save rows
// differ in their flags alone, which shows that the overwrite question depends on the flags and
// not on saving as such.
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
        // Counted from 1, so 2 selects "All files", the second pair in the filter.
        request.filter_index = 2;
        request.flags = c.flags;
        // A blank name must not disturb the folder: the directory is still expected to be the
        // temporary one.
        request.initial_name = " ";
        request.initial_folder = dir.path();
        const std::unique_ptr<QFileDialog> dialog = make_file_dialog(request);
        EXPECT_EQ(dialog->fileMode(), c.mode) << c.flags;
        // Qt's option is the negative one, hence the negation before comparing.
        EXPECT_EQ(!dialog->testOption(QFileDialog::DontConfirmOverwrite), c.confirms_overwrite) << c.flags;
        EXPECT_EQ(dialog->acceptMode(),
                  c.kind == FileDialogKind::save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog->windowTitle(), " Save Project As");
        EXPECT_EQ(dialog->selectedNameFilter(), "All files (*.*)");
        EXPECT_EQ(dialog->directory().path(), dir.path());
        EXPECT_GE(dialog->width(), 700);  // the name, size and date columns readable
    }
}

TEST(FileDialogRequest, TheDetailColumnsKeepTheirTextsWhole) {
    QTemporaryDir dir;
    QTemporaryDir settings;  // no column widths kept from an earlier dialog
    // The redirection has to come before the dialog is made, because QFileDialog reads its saved
    // state from the user's settings. It also keeps the test from touching the real ones.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    QFile file(dir.path() + "/lesson1.prj");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    FileDialogRequest request;
    request.kind = FileDialogKind::open;
    request.initial_folder = dir.path();
    const std::unique_ptr<QFileDialog> dialog = make_file_dialog(request);
    dialog->setViewMode(QFileDialog::Detail);
    // "treeView" is the object name Qt gives its detail list. It is no public interface, so the
    // result is checked before use.
    auto* details = dialog->findChild<QTreeView*>("treeView");
    ASSERT_NE(details, nullptr);
    QHeaderView* header = details->header();
    // Qt keeps the last dialog's column widths in the user's settings; narrow ones would cut
    // the size and date texts ("26 Dec...") while room stays empty.
    for (int section = 1; section < header->count(); ++section) header->resizeSection(section, 10);
    // The columns were squeezed to 10 pixels just before, so the checks below can pass only if
    // showing the dialog widens them again.
    dialog->show();
    int columns = 0;
    for (int section = 0; section < header->count(); ++section) {
        // A hidden section has size 0 and would fail the comparison with its title.
        if (header->isSectionHidden(section)) continue;
        columns += header->sectionSize(section);
        const QString title = header->model()->headerData(section, Qt::Horizontal).toString();
        EXPECT_GE(header->sectionSize(section), header->fontMetrics().horizontalAdvance(title)) << title.toStdString();
    }
    // Together the visible columns must at least fill the list, so no room is left empty beside
    // cut texts.
    EXPECT_GE(columns, details->viewport()->width());
    dialog->hide();
}

// An extension is added when the file name has none and the chosen filter names exactly one. Index
// 1 picks "*.prj" and index 2 picks "*.*", so the same path ends in .prj with the first and stays
// as it is with the second.
TEST(FileDialogExtension, ASavedNameWithoutOneGetsTheFiltersOnlyExtension) {
    const char* const project = "Project file(*.prj)|*.prj|All files|*.*";
    const struct {
        const char* path;
        const char* filter;
        int index;
        const char* expected;
    } cases[] = {
        {"/home/learner/lesson1", project, 1, "/home/learner/lesson1.prj"},
        {"/home/learner/lesson1.prj", project, 1, "/home/learner/lesson1.prj"},
        {"/home/learner/lesson1.txt", project, 1, "/home/learner/lesson1.txt"},  // the learner's own choice
        {"/home/learner/lesson1", project, 2, "/home/learner/lesson1"},          // "*.*" names no extension
        {"/home/my.labs/lesson1", project, 1, "/home/my.labs/lesson1.prj"},      // a dot in a folder is no extension
        {"/home/learner/prog", "Images|*.bmp;*.cro", 1, "/home/learner/prog"},   // two patterns: no choice
        {"/home/learner/prog", "", 1, "/home/learner/prog"},
        {"/home/learner/prog", "Any|*", 1, "/home/learner/prog"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(with_filter_extension(c.path, c.filter, c.index), c.expected) << c.path << " " << c.filter;

    // The same name is queued twice, once for saving and once for opening, so the different
    // results come from the kind of dialog and not from the answer.
    ScriptedDialogs dialogs;
    dialogs.answer_file("/home/learner/lesson1");
    dialogs.answer_file("/home/learner/lesson1");
    EXPECT_EQ(show_save_dialog(" Save Project As", project, 2054, " "), "/home/learner/lesson1.prj");
    EXPECT_EQ(show_open_dialog(" Open Project", project, 0, " "), "/home/learner/lesson1");  // opens as typed

    // No filter index is set here, so the first filter supplies the suffix, which Qt holds without
    // its dot.
    FileDialogRequest request;
    request.kind = FileDialogKind::save;
    request.filter = project;
    EXPECT_EQ(make_file_dialog(request)->defaultSuffix(), "prj");
}

// Answers are used up in the order they were queued. A cancelled dialog and one with no answer
// left both give nullopt, yet both are recorded, so three requests are expected from two queued
// answers.
TEST(ScriptedDialogs, AnswersFileDialogs) {
    ScriptedDialogs dialogs;
    dialogs.answer_file("/home/learner/lab1.prj");
    dialogs.cancel_file();
    EXPECT_EQ(show_open_dialog(" Open Project", "Project file(*.prj)|*.prj", ofn::hide_read_only, " "),
              "/home/learner/lab1.prj");
    EXPECT_EQ(show_save_dialog(" Save Project As", "Project file(*.prj)|*.prj", 2054, " "), std::nullopt);
    EXPECT_EQ(show_open_dialog("no answer left", "", 0), std::nullopt);
    // An assertion rather than an expectation, since the lines below index into the list.
    ASSERT_EQ(dialogs.file_dialogs.size(), 3u);
    EXPECT_EQ(dialogs.file_dialogs[0].kind, FileDialogKind::open);
    EXPECT_EQ(dialogs.file_dialogs[0].title, " Open Project");
    EXPECT_EQ(dialogs.file_dialogs[0].filter, "Project file(*.prj)|*.prj");
    EXPECT_EQ(dialogs.file_dialogs[1].kind, FileDialogKind::save);
    EXPECT_EQ(dialogs.file_dialogs[1].flags, 2054);
}

}  // namespace
}  // namespace ondrakite
