/*
 * Passes the program's name, its caption and a shortened version to the splash component held in
 * the workbench state.
 */
#include "workbench/shell/about_box.h"

#include "platform/component_registry.h"
#include "workbench/main_window/main_window.h"
#include "workbench/main_window/workbench_state.h"

#include <QStringList>

namespace ondrakite {

QString about_box_version(const QString& program_version) {
    const QStringList parts = program_version.split(u'.');
    // A missing part or one that is no number counts as 0: "02.10.3" gives "2.10" and "7" gives
    // "7.0".
    const auto number = [&](qsizetype i) { return QString::number(i < parts.size() ? parts[i].toInt() : 0); };
    return number(0) + "." + number(1);
}

void show_about_box(const WorkbenchState& state) {
    if (!state.splash_component) return;
    call_method(*state.splash_component, "Load_help_about",
                {QString("ondrakite"), QString(main_window_caption), about_box_version(program_version_text)});
}

}  // namespace ondrakite
