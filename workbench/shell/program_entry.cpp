/*
 * Makes the splash component's object and runs it, turning a ComponentError into a message box and
 * a false answer.
 */
#include "workbench/shell/program_entry.h"

#include "platform/component_registry.h"
#include "platform/message_box.h"
#include "workbench/main_window/workbench_state.h"

namespace ondrakite {

bool show_splash_screen(WorkbenchState& state, const QString& install_root) {
    try {
        // Stored before the call, so the object stays in the state even if showing the splash
        // fails.
        state.splash_component = create_object("splash.screen", install_root);
        call_method(*state.splash_component, "Load_splash_Screen");
        return true;
    } catch (const ComponentError& error) {
        message_box(error.message(), mb::critical);
        return false;
    }
}

}  // namespace ondrakite
