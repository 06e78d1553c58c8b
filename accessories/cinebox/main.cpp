// cinebox: plays the lesson clips of the lab named on its command line. One copy runs at a time.
#include "accessories/cinebox/cinebox_window.h"
#include "accessories/cinebox/viewer_start.h"
#include "platform/component_registry.h"
#include "platform/media_backend.h"
#include "platform/program_icon.h"
#include "platform/program_title.h"
#include "platform/single_instance.h"
#include "platform/taskbarless_window.h"

#include <QApplication>

using namespace ondrakite;

int main(int argc, char** argv) {
    // Chosen before the first player exists; the window's constructor makes it.
    prefer_gstreamer_media();
    QApplication app(argc, argv);
    QApplication::setWindowIcon(ondrakite::program_icon());
    QApplication::setApplicationName(cinebox_title);
    set_program_title(cinebox_title);
    const QString lab_name = lab_name_from_arguments(QApplication::arguments());
    SingleInstance instance("cinebox");
    // The window's constructor needs a plain folder name, so the check comes first. A refused
    // start still exits with 0.
    if (!may_start_viewer(lab_name, instance)) return 0;
    CineboxWindow window(lab_name, program_install_root());
    instance.set_main_window(&window);
    // Arranged before load(), which shows the window and already handles events.
    quit_when_closed(window);
    window.load();
    return QApplication::exec();
}
