#pragma once
// The windows a project records and restores, as they stand in the main window.
#include "workbench/projects/project_file.h"

#include <vector>

class QMdiArea;
class QMainWindow;

namespace ondrakite {

struct Machine;
class WindowRegistry;

// Every loaded window in load order: the main window first (tag "MDI", its place on the
// screen), then each open child of its MDI area (its place in the area). Twips.
std::vector<ProjectWindow> loaded_project_windows(const QMainWindow& main_window, const QMdiArea& area);

// Unloads every child of the MDI area, the most recently loaded first, letting pending
// events run before each (each window runs its own Unload).
void close_project_windows(QMdiArea& area);

// Loads each window of the plan that the registry knows, sizes, shows and places it, and
// plugs its device in.
void restore_windows(const RestorePlan& plan, WindowRegistry& registry, Machine& machine);

}  // namespace ondrakite
