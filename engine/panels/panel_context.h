#pragma once
// What the engine's windows share: the machine, the seam, the main window's MDI area and
// the few settings of the shell that the panels read. One in the program; tests make their
// own.
#include <QString>
#include <functional>
#include <string>

#include "engine/core/machine.h"
#include "engine/core/video_noise.h"
#include "engine/panels/message_window.h"
#include "engine/panels/qt_engine_hooks.h"

class QMdiArea;

namespace ondrakite {

// The pauses of the panel sequences (tests shorten them).
struct PanelTiming {
    int lamp_test_step_ms = 100;  // each of the seven steps of the power-on lamp test
    int button_flash_ms = 200;    // Enter and Step show green this long
};

struct PanelContext {
    PanelContext(Machine& machine_, QtEngineHooks& hooks_, QMdiArea& mdi_area_)
        : machine(machine_), hooks(hooks_), mdi_area(mdi_area_) {}

    Machine& machine;
    QtEngineHooks& hooks;
    QMdiArea& mdi_area;
    QString config_folder;          // holds zelko.ini with the narration texts
    // The shell owns the system EPROM choice; power on asks for it and loads it when it
    // exists. Unset: no EPROM.
    std::function<std::string()> system_eprom_file;
    VideoNoise video_noise;         // power on's random video RAM
    PanelTiming timing;
    RichTextPrinter print_rich_text;  // the shell's printing; none: Print does nothing
};

}  // namespace ondrakite
