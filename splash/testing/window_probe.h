#pragma once
// Lets a test act on a modal window from inside the call that shows it.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace ondrakite::testing {

inline QWidget* top_level_named(const QString& name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name) return widget;
    }
    return nullptr;
}

// Each turn of the event loop, while the top-level window `name` exists, calls `act` with it
// until `act` answers true.
class WindowProbe {
public:
    WindowProbe(const QString& name, std::function<bool(QWidget&)> act) {
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this, name, act = std::move(act)] {
            if (QWidget* window = top_level_named(name); window != nullptr && act(*window)) timer_.stop();
        });
        timer_.start();
    }
    bool done() const { return !timer_.isActive(); }

private:
    QTimer timer_;
};

// Fires a timer's timeout now, as its own tick would.
inline void tick(QTimer& timer) {
    QMetaObject::invokeMethod(&timer, "timeout");
}

inline QString build_root() {
    return qEnvironmentVariable("ONDRAKITE_BUILD_ROOT");
}

}  // namespace ondrakite::testing
