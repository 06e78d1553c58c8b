#pragma once
#include <QObject>
#include <QPointer>

namespace ondrakite {

// One registration point of the seam: the sink a window set on its Load. When the sink's
// owner is a QObject the slot also watches it, so a window deleted without clearing its
// registration is never called.
template <class Sink>
class SinkSlot {
public:
    void set(Sink* sink, QObject* owner = nullptr) {
        sink_ = sink;
        owner_ = owner;
        watched_ = owner != nullptr;
    }
    void clear() { set(nullptr); }
    // Clears only when `sink` is the one registered (a window's Unload after another
    // window took its place leaves the newcomer registered).
    void clear(Sink* sink) {
        if (sink_ == sink) clear();
    }
    Sink* get() const { return watched_ && !owner_ ? nullptr : sink_; }

private:
    Sink* sink_ = nullptr;
    QPointer<QObject> owner_;
    bool watched_ = false;
};

}  // namespace ondrakite
