#pragma once
#include <functional>

namespace ondrakite {

struct WorkbenchState;

// True once Exit or the close of the main window has ended the program: every wait and
// nested loop tests it and returns.
bool program_ending();

// Marks the program as ending and leaves every event loop; no window runs its unload.
void end_program(int exit_code = 0);

// The Exit command. With a project open it asks whether to save it: Yes saves and ends
// (a failed save keeps the program running with the project open), No ends, Cancel goes
// back. Without a project it ends at once. True when the program ends.
bool exit_application(const WorkbenchState& state, const std::function<bool()>& save_open_project);

}  // namespace ondrakite
