#pragma once
class QPrinter;

namespace ondrakite {

// The printer that printing uses; the printer dialog sets it up. Lives until the program ends.
QPrinter& current_printer();

// Shows the printer dialog for `printer`; true on OK.
bool show_printer_dialog(QPrinter& printer);

}  // namespace ondrakite
