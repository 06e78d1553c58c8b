#include "platform/printer_dialog.h"

#include "platform/dialog_provider.h"
#include <QCoreApplication>
#include <QPrinter>

namespace ondrakite {

namespace {
QPrinter* printer_in_use = nullptr;

void delete_printer() {
    delete printer_in_use;
    printer_in_use = nullptr;
}
}  // namespace

QPrinter& current_printer() {
    if (!printer_in_use) {
        printer_in_use = new QPrinter(QPrinter::HighResolution);
        // Freed with the application, while the print system is still there.
        qAddPostRoutine(delete_printer);
    }
    return *printer_in_use;
}

bool show_printer_dialog(QPrinter& printer) { return dialog_provider().printer_dialog(printer); }

}  // namespace ondrakite
