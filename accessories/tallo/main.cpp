// tallo: the programmer's calculator. Several copies may run at once.
#include "accessories/tallo/calculator_window.h"
#include "platform/program_icon.h"
#include "platform/program_title.h"
#include "platform/taskbarless_window.h"

#include <QApplication>

// Qt needs the QApplication before any widget exists, so it is made first. The window lives on the
// stack until exec() returns, and is destroyed before the application object.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setWindowIcon(ondrakite::program_icon());
    QApplication::setApplicationName("tallo");
    ondrakite::set_program_title(ondrakite::calculator_caption);
    ondrakite::CalculatorWindow window;
    ondrakite::quit_when_closed(window);
    window.show();
    return QApplication::exec();
}
