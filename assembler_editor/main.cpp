// quillet: the Ondrakite assembler editor.
#include "assembler_editor/editor_window.h"
#include "platform/program_icon.h"
#include "platform/program_title.h"
#include "platform/single_instance.h"

#include <QApplication>

using namespace ondrakite;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("quillet");
    QApplication::setApplicationVersion(QString::number(editor_major_version) + "." +
                                        QString::number(editor_minor_version));
    QApplication::setWindowIcon(program_icon());
    set_program_title(editor_caption);
    // A running editor is brought to the front, and this one still opens its own window.
    SingleInstance instance("quillet");
    if (instance.another_instance_running()) instance.activate_previous_instance();
    Form1 window;
    instance.set_main_window(&window);
    window.show();
    return QApplication::exec();
}
