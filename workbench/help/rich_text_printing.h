#pragma once

class QPrinter;
class QTextEdit;

namespace ondrakite {

// Prints the whole text of a rich-text box, page by page, inside margins given in twips and
// measured from the paper's edge (the callers pass 1440, one inch, for all four). Margins that
// leave no room print one empty page. False when the printer cannot be opened.
// The first form prints on the current printer (platform/printer_dialog.h).
bool print_rich_text(QTextEdit& box, int left, int top, int right, int bottom);
bool print_rich_text(QTextEdit& box, int left, int top, int right, int bottom, QPrinter& printer);

// Shows the printer dialog on the current printer; a cancel changes nothing.
void printer_setup();

}  // namespace ondrakite
