#pragma once
#include <functional>

namespace ondrakite {

struct WorkbenchState;

// Leaves the program's event loop; no window runs its unload. Whether the program is
// quitting is the engine seam's to know (QtEngineHooks::request_quit, which ends every
// wait and nested loop): the workbench calls it on Exit and on the main window's close.
void end_program(int exit_code = 0);

// The Exit command. With a project open it asks whether to save it: Yes saves and ends
// (a failed save keeps the program running with the project open), No ends, Cancel goes
// back. Without a project it ends at once. True when the program ends.
bool exit_application(const WorkbenchState& state, const std::function<bool()>& save_open_project);

}  // namespace ondrakite
