// Glyfora: the character ROM editor. One copy runs at a time.
#include "accessories/glyfora/char_editor_window.h"
#include "platform/component_registry.h"
#include "platform/program_icon.h"
#include "platform/program_title.h"
#include "platform/single_instance.h"

#include <QApplication>

// QApplication comes first because the icon and the widgets need it. The check for a running copy
// comes before the window is built, so a second start only raises the first and returns 0. Locals
// are destroyed in reverse order, so the window goes before the instance and the application.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setWindowIcon(ondrakite::program_icon());
    QApplication::setApplicationName(ondrakite::char_editor_title);
    QApplication::setApplicationVersion(ondrakite::char_editor_version);
    ondrakite::set_program_title(ondrakite::char_editor_caption);
    ondrakite::SingleInstance instance("Glyfora");
    if (instance.another_instance_running()) {
        instance.activate_previous_instance();
        return 0;
    }
    ondrakite::CharEditorWindow window(ondrakite::program_install_root());
    instance.set_main_window(&window);
    window.show();
    return QApplication::exec();
}
