#pragma once
// A blocking wait that keeps the windows alive: timers, paints and quitting run meanwhile,
// while the user's input (keys, the mouse, the close box) waits until it ends.
#include <functional>

class QEventLoop;

namespace ondrakite {

// Runs a local event loop for at most `milliseconds` with user input held back. `arm` may
// connect further reasons to end it early to the loop's quit before it runs.
void wait_with_input_held(int milliseconds, const std::function<void(QEventLoop&)>& arm = {});

}  // namespace ondrakite
