#include "engine/panels/frame_update.h"

#include <algorithm>
#include <vector>

namespace ondrakite {
namespace {
constexpr int running_frame_ms = 16;

// Never destroyed, so that a view deleted late at exit can still leave the list.
std::vector<FrameUpdate*>& all_frames() {
    static auto* frames = new std::vector<FrameUpdate*>;
    return *frames;
}
}  // namespace

FrameUpdate::FrameUpdate(QObject* owner, const Machine& machine, std::function<void()> paint)
    : machine_(machine), paint_(std::move(paint)), timer_(owner) {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, owner, [this] { flush(); });
    all_frames().push_back(this);
}

FrameUpdate::~FrameUpdate() {
    auto& frames = all_frames();
    frames.erase(std::remove(frames.begin(), frames.end(), this), frames.end());
}

void FrameUpdate::flush_all() {
    // A paint may not open or close a view, but copy in case one does.
    const std::vector<FrameUpdate*> frames = all_frames();
    for (FrameUpdate* frame : frames) frame->flush();
}

void FrameUpdate::schedule() {
    pending_ = true;
    running_frame_ = machine_.machine_mode == MachineMode::run;
    timer_.start(running_frame_ ? running_frame_ms : 0);
}

void FrameUpdate::flush() {
    if (!pending_) return;
    pending_ = false;
    timer_.stop();
    paint_();
}

}  // namespace ondrakite
