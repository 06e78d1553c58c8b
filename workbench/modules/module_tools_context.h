#pragma once
// What the RAM module tools, the EPROM burner and the swaps work with.
#include <QString>
#include <functional>

namespace ondrakite {

class MainWindow;
struct PanelContext;
struct WorkbenchState;

struct ModuleToolsContext {
    WorkbenchState& state;   // the folders, the power, the system EPROM and burn files
    PanelContext& panels;    // the seam (memory views), the MDI area, power on's video noise
    MainWindow& main_window; // the character ROM burner opens in it
    // Reloads the open memory-mapped display's character ROM picture and answers whether it
    // loaded (reload_terminal_char_rom).
    std::function<bool(const QString&)> reload_display_picture;
};

}  // namespace ondrakite
