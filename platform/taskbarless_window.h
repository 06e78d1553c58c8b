#pragma once
// Top-level windows without a task bar entry. Qt keeps such a window (a tool window) out of
// the task bar, but does not end the program when it closes: the program's own main window
// says so here.
#include <Qt>

class QWidget;

namespace ondrakite {

// A fixed frame with a title and a close box, no minimise or maximise button, no task bar entry.
inline constexpr Qt::WindowFlags taskbarless_window_flags = Qt::Tool | Qt::CustomizeWindowHint |
                                                            Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                                            Qt::MSWindowsFixedSizeDialogHint;

// Leaves the event loop once `window` has accepted a close (its close box or close()).
void quit_when_closed(QWidget& window);

}  // namespace ondrakite
