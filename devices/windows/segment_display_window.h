#pragma once
// The three 7-segment displays: seg7 (port 1, the segments as the bits say), seg7dec
// (port 2, one hexadecimal digit) and d8segdec (port 3, a byte as two digits).
#include <array>
#include <cstdint>

#include "devices/core/output_port_dispatcher.h"
#include "devices/windows/device_window.h"
#include "engine/panels/frame_update.h"

namespace ondrakite {

struct DeviceWindowContext;
class PictureBox;

struct DigitPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// What makes one of the three displays.
struct SegmentDisplayDesign {
    const char* form_name;
    const char* caption;
    int port;
    int width;
    int height;
    int digit_count;  // 1 or 2
    std::array<DigitPlace, 2> digits;
    // The images of D1 and D2 for a port value.
    std::array<int32_t, 2> (*images_for)(int32_t value);
};

extern const SegmentDisplayDesign seg7_design;
extern const SegmentDisplayDesign seg7dec_design;
extern const SegmentDisplayDesign d8segdec_design;

class SegmentDisplayWindow : public DeviceWindow, public OutputPortDriver {
    Q_OBJECT
public:
    SegmentDisplayWindow(DeviceWindowContext& context, const SegmentDisplayDesign& design);
    ~SegmentDisplayWindow() override;

    void output_port_written(int32_t value) override;
    void show_digit_image(int digit, int32_t image_id) override;
    void flush_frame() { frame_.flush(); }

protected:
    void unload() override;

private:
    void paint_digits();

    DeviceWindowContext& context_;
    const SegmentDisplayDesign& design_;
    std::array<PictureBox*, 2> digits_{};
    std::array<int32_t, 2> images_;
    FrameUpdate frame_;
};

}  // namespace ondrakite
