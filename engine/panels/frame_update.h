#pragma once
// A view's pending repaint: updates only store their values and request a frame; the
// frame paints once, at once while the machine is not running and at most every 16 ms
// while it runs. Before the run loop blocks (parked, HALT) every pending frame paints, so
// that every view shows the last values it was given.
#include <QTimer>
#include <functional>

#include "engine/core/machine.h"

namespace ondrakite {

class FrameUpdate {
public:
    FrameUpdate(QObject* owner, const Machine& machine, std::function<void()> paint);
    ~FrameUpdate();
    FrameUpdate(const FrameUpdate&) = delete;
    FrameUpdate& operator=(const FrameUpdate&) = delete;

    // Paints every view's pending frame.
    static void flush_all();

    void request() {
        if (pending_ && !(running_frame_ && machine_.machine_mode != MachineMode::run)) return;
        schedule();
    }
    // Paints now when a frame is pending.
    void flush();

private:
    void schedule();

    const Machine& machine_;
    std::function<void()> paint_;
    QTimer timer_;
    bool pending_ = false;
    bool running_frame_ = false;
};

}  // namespace ondrakite
