/*
 * Blocks in a local event loop until a timer or the caller's hook quits it.
 */
#include "platform/input_held_wait.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>

namespace ondrakite {

void wait_with_input_held(int milliseconds, const std::function<void(QEventLoop&)>& arm) {
    QEventLoop loop;
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    // A quit made directly in here is lost, as exec has not begun.
    if (arm) arm(loop);
    // Negative times become 0: -5 ends almost at once.
    bound.start(std::max(0, milliseconds));
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace ondrakite
