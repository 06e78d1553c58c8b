#include "workbench/main_window/mdi_arrivals.h"

#include <QChildEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <algorithm>

namespace ondrakite {
namespace {

// The least move that puts the rectangle inside the room, its top left corner first.
QPoint in_sight(const QRect& place, const QSize& room) {
    return {std::max(0, std::min(place.x(), room.width() - place.width())),
            std::max(0, std::min(place.y(), room.height() - place.height()))};
}

// Children are added to the area's viewport: every road that opens a window ends there. The
// watcher is the area's child, so the area outlives it and every call it has scheduled.
class ArrivalWatcher : public QObject {
public:
    explicit ArrivalWatcher(QMdiArea& area) : QObject(&area), area_(area) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ChildAdded) {
            // The child may still be under construction: its kind is asked when it arrives.
            QObject* child = static_cast<QChildEvent*>(event)->child();
            // A hidden main window's area has no size yet: the places stay as given.
            const bool keep_in_sight = area_.isVisible();
            QTimer::singleShot(0, child, [this, child, keep_in_sight] {
                if (auto* window = qobject_cast<QMdiSubWindow*>(child)) arrived(*window, keep_in_sight);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void arrived(QMdiSubWindow& child, bool keep_in_sight) {
        if (child.isHidden()) return;
        child.raise();
        if (keep_in_sight && !child.isMinimized() && !child.isMaximized())
            child.move(in_sight(child.geometry(), area_.viewport()->size()));
    }

    QMdiArea& area_;
};

}  // namespace

void keep_new_mdi_children_in_front_and_in_sight(QMdiArea& area) {
    area.viewport()->installEventFilter(new ArrivalWatcher(area));
}

}  // namespace ondrakite
