#pragma once
// The viewer's first steps, before its window: the lab from the command line, the one
// running copy, and a lab name that is a plain folder name.
#include <QString>
#include <QStringList>

namespace ondrakite {

class SingleInstance;

// The whole command line after the program: the workbench passes the lab as one argument.
QString lab_name_from_arguments(const QStringList& arguments);

// True when the viewer may go on to its window. Otherwise it has said why (no lab, a lab
// name that is no folder name) or raised the copy already running, and the program ends.
bool may_start_viewer(const QString& lab_name, SingleInstance& instance);

}  // namespace ondrakite
