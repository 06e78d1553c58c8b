#pragma once
// The paper tape machine, plugged into output port 10 while open. The run loop's trap at
// $0030 and $0050 runs its punch and reader (devices/core/paper_tape.h); this window shows
// the mechanism's frames and answers the trap's dialogs, pauses and sounds.
#include "devices/core/output_port_dispatcher.h"
#include "devices/core/paper_tape.h"
#include "devices/windows/device_window.h"
#include "engine/panels/view_sinks.h"

namespace ondrakite {

struct DeviceWindowContext;
class PictureBox;

class PaperTapeWindow : public DeviceWindow,
                        public OutputPortDriver,
                        public PaperTapeSink,
                        private PaperTapeMechanism {
    Q_OBJECT
public:
    explicit PaperTapeWindow(DeviceWindowContext& context);
    ~PaperTapeWindow() override;

    // The port's value drives nothing: the tape works through the trap alone.
    void output_port_written(int32_t) override {}
    void trap_paper_tape_calls() override;

    int frame() const;

protected:
    void unload() override;

private:
    // PaperTapeMechanism
    std::optional<std::string> choose_tape_to_punch() override;
    std::optional<std::string> choose_tape_to_read() override;
    void show_frame(int picture_id) override;
    void pause(int milliseconds) override;
    void play_tape_sound() override;
    void show_message(std::string_view text, std::string_view title) override;
    void refresh_memory_views() override;

    std::optional<std::string> choose_tape(bool to_punch);

    DeviceWindowContext& context_;
    PaperTape tape_;
    PictureBox* picture1_ = nullptr;
};

}  // namespace ondrakite
