#include "platform/taskbarless_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace ondrakite {

namespace {

class QuitWhenClosed : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Queued after the close, so a window that refuses it (ignore()) is seen as still open.
        if (event->type() == QEvent::Close)
            QMetaObject::invokeMethod(
                this,
                [window = static_cast<QWidget*>(watched)] {
                    if (!window->isVisible()) QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        return false;
    }
};

}  // namespace

void quit_when_closed(QWidget& window) {
    window.installEventFilter(new QuitWhenClosed(&window));
}

}  // namespace ondrakite
