// zelko: the Ondrakite workbench.
#include "platform/media_backend.h"
#include "platform/process.h"
#include "platform/program_icon.h"
#include "platform/program_title.h"
#include "platform/single_instance.h"
#include "workbench/main_window/main_window.h"
#include "workbench/main_window/workbench_state.h"
#include "workbench/shell/program_entry.h"
#include "workbench/shell/startup.h"
#include "workbench/shell/workbench_program.h"

#include <QApplication>
#include <QScreen>

using namespace ondrakite;

int main(int argc, char** argv) {
    // Comes before the application object, so the preference is in place before any media object
    // can be made.
    prefer_gstreamer_media();
    QApplication app(argc, argv);
    QApplication::setApplicationName("zelko");
    QApplication::setWindowIcon(program_icon());
    set_program_title(main_window_caption);
    SingleInstance instance("zelko");

    WorkbenchState state;
    // The splash runs before the main window is built; if it fails, the program ends with code 1.
    if (!show_splash_screen(state, install_root())) return 1;
    MainWindow window;
    // Locals are destroyed in reverse order, so this object goes before the window and state it
    // was given.
    WorkbenchProgram program(state, window);
    const QSize screen = QGuiApplication::primaryScreen()->size();
    // The event loop starts after a successful start-up alone. Finding another instance is an
    // ordinary end, with code 0; other results give 1.
    switch (run_startup(state, window, instance, module_file_name(), screen, program.startup_steps())) {
    case StartupResult::running: return QApplication::exec();
    case StartupResult::another_instance: return 0;
    default: return 1;
    }
}
