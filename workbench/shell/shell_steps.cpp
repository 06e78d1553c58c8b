/*
 * Supplies two start-up steps, which write the multimedia setting and the port tables into the
 * workbench state.
 */
#include "workbench/shell/shell_steps.h"

#include "devices/core/port_tables.h"
#include "workbench/main_window/workbench_state.h"
#include "workbench/settings/settings_file.h"

namespace ondrakite {

void read_multimedia_setting_into(WorkbenchState& state) {
    // Drive and theatre folder change together or not at all, so the two cannot come from
    // different settings.
    if (const auto setting = read_multimedia_setting(settings_file_path(state.folders.config_folder))) {
        state.multimedia_drive = setting->multimedia_drive;
        state.theatre_folder = setting->theatre_folder;
    }
}

void build_port_tables(WorkbenchState& state) {
    init_output_port_table(state.machine.output_ports);
    init_input_port_table(state.machine.input_ports);
    init_primary_input_devices(state.machine.primary_input_devices);
}

StartupSteps workbench_startup_steps() {
    // Steps not assigned here keep the values StartupSteps gives them.
    StartupSteps steps;
    steps.read_multimedia_setting = read_multimedia_setting_into;
    steps.build_port_tables = build_port_tables;
    return steps;
}

}  // namespace ondrakite
