#pragma once
// The wait cursor while a long step runs, put back when the guard goes.
#include <QWidget>

namespace ondrakite {

// Over one window.
class WaitCursor {
public:
    explicit WaitCursor(QWidget& window) : window_(window) { window_.setCursor(Qt::WaitCursor); }
    ~WaitCursor() { window_.unsetCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    QWidget& window_;
};

// Over the whole screen.
class ScreenWaitCursor {
public:
    ScreenWaitCursor();
    ~ScreenWaitCursor();
    ScreenWaitCursor(const ScreenWaitCursor&) = delete;
    ScreenWaitCursor& operator=(const ScreenWaitCursor&) = delete;
};

}  // namespace ondrakite
