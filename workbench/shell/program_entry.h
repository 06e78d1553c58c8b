#pragma once
#include <QString>

namespace ondrakite {

struct WorkbenchState;

// The program's first steps: makes the splash component's object ("splash.screen") from the
// install root's components, keeps it for the About command and shows the splash, returning
// when it has closed. When the object cannot be made, shows why and answers false: the
// program ends.
bool show_splash_screen(WorkbenchState& state, const QString& install_root);

}  // namespace ondrakite
