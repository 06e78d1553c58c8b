/*
 * Prints the text of a rich-text box by laying out a copy of its document for the printer and
 * drawing it one page-high strip at a time. The margins arrive in twips and become a rectangle in
 * device pixels, which serves both as the page size of the copy and as the place on the paper.
 */
#include "workbench/help/rich_text_printing.h"

#include "platform/printer_dialog.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>
#include <QTextEdit>
#include <memory>

namespace ondrakite {

namespace {

constexpr double twips_per_inch = 1440.0;

// The text area in device pixels of a full-page printer: paper less the margins.
QRectF target_rectangle(const QPrinter& printer, int left, int top, int right, int bottom) {
    // The two directions are scaled apart because a printer may have different resolutions; at 600
    // dpi a margin of 1440 twips is 600 pixels.
    const double x_scale = printer.logicalDpiX() / twips_per_inch;
    const double y_scale = printer.logicalDpiY() / twips_per_inch;
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    return QRectF(QPointF(paper.left() + left * x_scale, paper.top() + top * y_scale),
                  QPointF(paper.right() - right * x_scale, paper.bottom() - bottom * y_scale));
}

}  // namespace

bool print_rich_text(QTextEdit& box, int left, int top, int right, int bottom) {
    return print_rich_text(box, left, top, right, bottom, current_printer());
}

bool print_rich_text(QTextEdit& box, int left, int top, int right, int bottom, QPrinter& printer) {
    // Makes positions count from the paper's corner instead of the printable area, as
    // target_rectangle assumes. It is set before the painter begins.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QRectF target = target_rectangle(printer, left, top, right, bottom);
    // Margins that meet or cross give a width or height of zero or less; nothing is drawn then,
    // but the job still ends normally.
    if (target.width() > 0 && target.height() > 0) {
        // Lay a copy out in printer pixels so that the box on screen keeps its own layout.
        std::unique_ptr<QTextDocument> document(box.document()->clone());
        // The printer's metrics have to be in place before the page size, since the page count
        // below comes from that layout.
        document->documentLayout()->setPaintDevice(&printer);
        document->setPageSize(target.size());
        const int pages = document->pageCount();
        for (int page = 0; page < pages; ++page) {
            // Beginning the painter has already opened the first page, so a new one is asked for
            // only between pages.
            if (page > 0) printer.newPage();
            painter.save();
            // Page n of the document starts n heights down, so it is shifted up by that much. With
            // a top of 600 and a height of 5800, page 2 starts at 11600, is moved by -11000 and
            // lands at 600. save and restore keep the shifts from adding up.
            painter.translate(target.left(), target.top() - page * target.height());
            document->drawContents(&painter, QRectF(0, page * target.height(), target.width(), target.height()));
            painter.restore();
        }
    }
    return painter.end();
}

void printer_setup() { show_printer_dialog(current_printer()); }

}  // namespace ondrakite
