#include "engine/panels/frame_update.h"

namespace ondrakite {
namespace {
constexpr int running_frame_ms = 16;
}

FrameUpdate::FrameUpdate(QObject* owner, const Machine& machine, std::function<void()> paint)
    : machine_(machine), paint_(std::move(paint)), timer_(owner) {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, owner, [this] { flush(); });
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
