/*
 * Shows one port's value as one or two digit pictures, with a design table supplying the port,
 * size, digit places and value-to-image function. A port write replaces images_ and requests a
 * frame; the callback given to frame_ copies images_ to the picture boxes, so several writes
 * before a paint leave just the last value to show. The window plugs into its port at the end of
 * construction and unplugs in unload.
 */
#include "devices/windows/segment_display_window.h"

#include <QFrame>

#include "devices/core/segment_display.h"
#include "devices/windows/device_window_context.h"
#include "engine/panels/picture_box.h"

namespace ondrakite {
namespace {

// The designs that use this function and the next have one digit, so the second image is filler to
// complete the pair and is not painted.
std::array<int32_t, 2> unencoded_images(int32_t value) {
    return {unencoded_segment_image(value), picture_digit_blank};
}
std::array<int32_t, 2> decoded_images(int32_t value) {
    return {decoded_digit_image(value), picture_digit_blank};
}

}  // namespace

const SegmentDisplayDesign seg7_design = {
    "seg7", "7Seg", seg7_unencoded_port, 1680, 1545, 1, {{{840, 60, 735, 1395}}}, unencoded_images};
const SegmentDisplayDesign seg7dec_design = {
    "seg7dec", "Dec", seg7_decoded_port, 1680, 1560, 1, {{{840, 60, 735, 1425}}}, decoded_images};
const SegmentDisplayDesign d8segdec_design = {
    "d8segdec", "Dual", dual_seg7_port, 1680, 1560, 2,
    {{{60, 60, 750, 1395}, {840, 60, 750, 1395}}}, dual_digit_images};

// design_ keeps a reference, so the design must outlive the window; the three designs above are
// namespace-scope constants and do.
SegmentDisplayWindow::SegmentDisplayWindow(DeviceWindowContext& context,
                                           const SegmentDisplayDesign& design)
    : DeviceWindow(design.form_name, design.caption, design.width, design.height),
      context_(context),
      design_(design),
      images_{picture_digit_blank, picture_digit_blank},
      frame_(this, context.machine, [this] { paint_digits(); }) {
    QFrame* panel = add_panel(*this, QFrame::Raised, 0, 0, design.width, design.height);
    for (int k = 0; k < design.digit_count; ++k) {
        const DigitPlace& place = design.digits[static_cast<std::size_t>(k)];
        auto* digit = new PictureBox(panel);
        digit->setObjectName(QString("D%1").arg(k + 1));
        digit->set_background(Qt::black);
        digit->set_picture(picture_digit_blank);
        place_twips(*digit, place.left, place.top, place.width, place.height);
        digits_[static_cast<std::size_t>(k)] = digit;
    }
    context_.output_ports.plug(design.port, *this);
}

// Runs here because a base destructor could no longer dispatch to this class's unload.
SegmentDisplayWindow::~SegmentDisplayWindow() { unload_if_open(); }

void SegmentDisplayWindow::output_port_written(int32_t value) {
    images_ = design_.images_for(value);
    frame_.request();
}

void SegmentDisplayWindow::show_digit_image(int digit, int32_t image_id) {
    // Digits count from 1: on a one-digit design 2 is ignored, as are 0 and negatives.
    if (digit < 1 || digit > design_.digit_count) return;
    images_[static_cast<std::size_t>(digit - 1)] = image_id;
    frame_.request();
}

void SegmentDisplayWindow::paint_digits() {
    for (int k = 0; k < design_.digit_count; ++k)
        digits_[static_cast<std::size_t>(k)]->set_picture(images_[static_cast<std::size_t>(k)]);
}

void SegmentDisplayWindow::unload() { context_.output_ports.unplug(design_.port, *this); }

}  // namespace ondrakite
