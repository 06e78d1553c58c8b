#pragma once
#include "workbench/shell/startup.h"

namespace ondrakite {

// The start-up steps of the program as far as the workbench has them: the multimedia
// setting and the port tables. The menus, the recent-files menu and the default project
// join here as they are built.
StartupSteps workbench_startup_steps();

// Getmultimedia: the multimedia drive and theatre folder from the settings file.
void read_multimedia_setting_into(WorkbenchState& state);

// The port tables and the table of primary input devices, in that order.
void build_port_tables(WorkbenchState& state);

}  // namespace ondrakite
