#pragma once
#include <QString>

namespace ondrakite {

struct WorkbenchState;

// "About...": the workbench's about box through the splash component kept since start-up.
// Throws ComponentError when the component cannot show it; without a component it does nothing.
void show_about_box(const WorkbenchState& state);

// The about box's version: the major and minor numbers of a version text such as
// "00.00.08.00", joined by "." without leading zeros ("0.0").
QString about_box_version(const QString& program_version);

}  // namespace ondrakite
