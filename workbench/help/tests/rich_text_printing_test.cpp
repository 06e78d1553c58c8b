/*
 * Prints QTextEdit contents with print_rich_text into PDF files and checks the outcome by counting
 * page objects in the bytes written. PdfPrinter couples an A4 QPrinter with its output file, so a
 * test prints first and then asks page_count(), which reads that file back. fill_with_pages gives
 * a known count through forced breaks, while the long text leaves the breaks to the layout. The
 * last test picks its printer through printer_setup and scripted dialogs instead.
 */
#include "workbench/help/rich_text_printing.h"

#include "platform/printer_dialog.h"
#include "platform/scripted_dialogs.h"

#include <QCoreApplication>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace ondrakite;

namespace {

// Margins are passed in units of 1440 to the inch, so 3 * inch is 4320.
constexpr int inch = 1440;

struct PdfPrinter {
    QString path;
    QPrinter printer{QPrinter::HighResolution};
    // ctest runs each test in a process of its own, in parallel (and other builds may share
    // the temporary folder): one file per test and process.
    explicit PdfPrinter(const char* name = "printed")
        : path(QString::fromStdString(testing::TempDir()) + "/" +
               testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + name + "_" +
               QString::number(QCoreApplication::applicationPid()) + ".pdf") {
        // A file left under the same name by an earlier process would otherwise be counted if
        // printing wrote nothing.
        QFile::remove(path);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A4));
    }
    int page_count() const {
        QFile file(path);
        // -1 equals no expected count, so a missing file fails the test instead of passing for an
        // empty one.
        if (!file.open(QIODevice::ReadOnly)) return -1;
        // Latin-1 maps each byte to one character, so binary streams do no harm. The lookahead
        // leaves out the page tree's own "/Type /Pages" entry.
        return int(QString::fromLatin1(file.readAll()).count(QRegularExpression("/Type\\s*/Page(?!s)")));
    }
};

// Paragraphs, each after the first starting a new page.
void fill_with_pages(QTextEdit& box, int pages) {
    QTextCursor cursor(box.document());
    for (int p = 0; p < pages; ++p) {
        QTextBlockFormat format;
        // An empty document already has one block, which takes the first page's text. Three pages
        // therefore need two inserted blocks, and no blank page comes first.
        if (p > 0) {
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            cursor.insertBlock(format);
        }
        cursor.insertText(QString("Page %1").arg(p + 1));
    }
}

}  // namespace

TEST(RichTextPrinting, EmptyBoxPrintsOnePage) {
    PdfPrinter pdf;
    QTextEdit box;
    ASSERT_TRUE(print_rich_text(box, inch, inch, inch, inch, pdf.printer));
    EXPECT_EQ(pdf.page_count(), 1);
}

TEST(RichTextPrinting, ThreePagesOfTextGiveThreePages) {
    PdfPrinter pdf;
    QTextEdit box;
    fill_with_pages(box, 3);
    ASSERT_TRUE(print_rich_text(box, inch, inch, inch, inch, pdf.printer));
    EXPECT_EQ(pdf.page_count(), 3);
    // A page size set on the box's own document while printing would show here as a difference
    // from a new box.
    EXPECT_EQ(box.document()->pageSize(), QTextEdit().document()->pageSize()) << "the box keeps its own layout";
}

TEST(RichTextPrinting, LongTextFlowsOntoMorePagesWithWiderMargins) {
    QTextEdit box;
    QStringList lines;
    for (int i = 0; i < 200; ++i) lines << QString("Line %1 of the message log").arg(i);
    box.setPlainText(lines.join('\n'));
    PdfPrinter one_inch("one_inch");
    ASSERT_TRUE(print_rich_text(box, inch, inch, inch, inch, one_inch.printer));
    PdfPrinter three_inches("three_inches");
    // The second and fourth margins now take 6 inches together instead of 2, so the same 200 lines
    // need more pages.
    ASSERT_TRUE(print_rich_text(box, inch, 3 * inch, inch, 3 * inch, three_inches.printer));
    EXPECT_GT(one_inch.page_count(), 1);
    EXPECT_GT(three_inches.page_count(), one_inch.page_count());
}

TEST(RichTextPrinting, MarginsLeavingNoRoomStillEndTheJobWithOnePage) {
    PdfPrinter pdf;
    QTextEdit box;
    box.setPlainText("text that cannot fit");
    // The two wide margins add up to 12 inches, more than either side of an A4 sheet (about 8.3 by
    // 11.7 inches).
    ASSERT_TRUE(print_rich_text(box, 6 * inch, inch, 6 * inch, inch, pdf.printer));
    EXPECT_EQ(pdf.page_count(), 1);
}

TEST(RichTextPrinting, PrinterThatCannotOpenFails) {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName("/nonexistent/folder/out.pdf");
    QTextEdit box;
    box.setPlainText("x");
    EXPECT_FALSE(print_rich_text(box, inch, inch, inch, inch, printer));
}

TEST(RichTextPrinting, PrinterSetupChoosesThePrinterThatPrintingUses) {
    PdfPrinter pdf("chosen");  // only for its path and page count
    ScriptedDialogs dialogs;
    // The answer has to be scripted before printer_setup() asks for it.
    dialogs.accept_printer(pdf.path);
    printer_setup();
    EXPECT_EQ(dialogs.printer_dialogs, 1);
    QTextEdit box;
    fill_with_pages(box, 2);
    // No printer is passed here, so the pages reach pdf.path only if the accepted choice was kept.
    ASSERT_TRUE(print_rich_text(box, inch, inch, inch, inch));
    EXPECT_EQ(pdf.page_count(), 2);

    dialogs.cancel_printer();
    printer_setup();
    EXPECT_EQ(current_printer().outputFileName(), pdf.path) << "a cancel changes nothing";
}
