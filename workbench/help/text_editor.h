#pragma once
// Finding the desktop's plain-text editor: always by its absolute path, never in the
// current folder.
#include <QString>
#include <QStringList>

namespace ondrakite {

// Graphical plain-text editors looked for on PATH, in this order.
QStringList common_text_editors();

// The executable `name` in one of the absolute folders of `path_variable` (":"-separated;
// empty and relative entries are skipped, so "." never counts). An absolute name is taken
// as it is when it can be run; a relative name with a "/" never. Empty when not found.
QString find_on_path(const QString& name, const QString& path_variable);

// The editor to start: the program that $VISUAL, then $EDITOR, names (its first word) unless
// it is an editor that needs a terminal, else the first of the common editors found on PATH.
// Empty when there is none.
QString find_text_editor(const QString& visual, const QString& editor, const QString& path_variable);

// find_text_editor with this process's environment.
QString find_text_editor();

}  // namespace ondrakite
