#pragma once

namespace ondrakite {

class WindowRegistry;
struct PanelContext;
struct DeviceWindowContext;
struct ModuleToolsContext;

// Puts every window that exists into the registry the dispatcher and the project restore
// share. A new window joins with one entry in this table.
void add_workbench_windows(WindowRegistry& registry, PanelContext& panels, DeviceWindowContext& devices,
                           ModuleToolsContext& tools);

}  // namespace ondrakite
