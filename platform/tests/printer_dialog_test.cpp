/*
 * Scripts two answers for the printer dialog, a cancel and then an acceptance that names a PDF,
 * and checks that both calls work on one shared printer and that painting on it fills the file.
 */
#include "platform/printer_dialog.h"

#include "platform/scripted_dialogs.h"
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace ondrakite {
namespace {

TEST(ScriptedDialogs, PrinterDialogCanPrintToPdf) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("out.pdf");
    ScriptedDialogs dialogs;
    dialogs.cancel_printer();
    dialogs.accept_printer(pdf);
    QPrinter& printer = current_printer();
    EXPECT_FALSE(show_printer_dialog(printer));
    ASSERT_TRUE(show_printer_dialog(printer));
    EXPECT_EQ(dialogs.printer_dialogs, 2);
    EXPECT_EQ(&current_printer(), &printer);  // one printer for the whole program
    {
        // The block ends the painter before the size is checked, because the PDF is finished when
        // painting ends.
        QPainter painter(&printer);
        ASSERT_TRUE(painter.isActive());
        painter.drawText(100, 100, "page 1");
    }
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}

}  // namespace
}  // namespace ondrakite
