/*
 * Pushes the wait cursor on Qt's stack of override cursors and pops it on destruction, so guards
 * can nest.
 */
#include "platform/wait_cursor.h"

#include <QApplication>

namespace ondrakite {

ScreenWaitCursor::ScreenWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

ScreenWaitCursor::~ScreenWaitCursor() { QApplication::restoreOverrideCursor(); }

}  // namespace ondrakite
