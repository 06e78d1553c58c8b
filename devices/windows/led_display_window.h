#pragma once
// The 8-LED display on output port 0: eight lamps, bit 7 at the left, green when lit.
#include <array>
#include <cstdint>

#include "devices/core/output_port_dispatcher.h"
#include "devices/windows/device_window.h"
#include "engine/panels/frame_update.h"

namespace ondrakite {

struct DeviceWindowContext;
class PictureBox;

class LedDisplayWindow : public DeviceWindow, public OutputPortDriver {
    Q_OBJECT
public:
    explicit LedDisplayWindow(DeviceWindowContext& context);
    ~LedDisplayWindow() override;

    void output_port_written(int32_t value) override;
    // Paints a pending frame now.
    void flush_frame() { frame_.flush(); }

protected:
    void unload() override;

private:
    void paint_lamps();

    DeviceWindowContext& context_;
    std::array<PictureBox*, 8> lamps_{};  // picture2(n), for bit n
    int32_t value_ = 0;
    FrameUpdate frame_;
};

}  // namespace ondrakite
