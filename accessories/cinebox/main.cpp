// cinebox: plays the lesson clips of the lab named on its command line. One copy runs at a time.
#include "accessories/cinebox/cinebox_window.h"
#include "platform/component_registry.h"
#include "platform/media_backend.h"
#include "platform/message_box.h"
#include "platform/program_title.h"
#include "platform/single_instance.h"
#include "platform/taskbarless_window.h"

#include <QApplication>

using namespace ondrakite;

int main(int argc, char** argv) {
    prefer_gstreamer_media();
    QApplication app(argc, argv);
    QApplication::setApplicationName(cinebox_title);
    set_program_title(cinebox_title);
    // The lab is the whole command line: the workbench passes it as one argument.
    const QString lab_name = QApplication::arguments().mid(1).join(u' ');
    if (lab_name.isEmpty()) {
        message_box(no_lab_text, mb::ok_only);
        return 0;
    }
    SingleInstance instance("cinebox");
    if (instance.another_instance_running()) {
        instance.activate_previous_instance();
        return 0;
    }
    if (!is_plain_lab_name(lab_name)) {
        message_box("The lab name \"" + lab_name + "\" is not the name of a folder in the Theatre folder.",
                    mb::exclamation);
        return 0;
    }
    CineboxWindow window(lab_name, program_install_root());
    instance.set_main_window(&window);
    quit_when_closed(window);
    window.load();
    return QApplication::exec();
}
