/*
 * Builds the video card's form from two nested panels and a picture, and turns values written to
 * its output port into clips played there. A write hands this window to output_video_card as the
 * backend, through which configured_name looks up a clip and play runs it. Events can run during a
 * clip, so the window may be closed or destroyed before play returns.
 */
#include "devices/windows/video_card_window.h"

#include <QFrame>
#include <QPointer>

#include "devices/windows/clip_player.h"
#include "devices/windows/device_window_context.h"
#include "devices/windows/media_card_config.h"
#include "devices/windows/screen_picture.h"
#include "engine/core/machine.h"
#include "engine/panels/qt_engine_hooks.h"
#include "platform/units.h"

namespace ondrakite {
namespace {

// Sizes grow outwards from the picture: 1920 + 2 * 60 = 2040 for the inner panel and 2040 + 2 *
// 120 = 2280 for the form. The heights go 1416, 1536, 1776.
constexpr int picture_width_twips = 1920;
constexpr int picture_height_twips = 1416;
constexpr int inner_margin_twips = 60;
constexpr int outer_margin_twips = 120;
constexpr int inner_width_twips = picture_width_twips + 2 * inner_margin_twips;
constexpr int inner_height_twips = picture_height_twips + 2 * inner_margin_twips;
constexpr int form_width_twips = inner_width_twips + 2 * outer_margin_twips;
constexpr int form_height_twips = inner_height_twips + 2 * outer_margin_twips;

}  // namespace

VideoCardWindow::VideoCardWindow(DeviceWindowContext& context)
    : DeviceWindow("Video_Card", "Video Card", form_width_twips, form_height_twips), context_(context) {
    QFrame* outer = add_panel(*this, QFrame::Raised, 0, 0, form_width_twips, form_height_twips);
    QFrame* inner = add_panel(*outer, QFrame::Sunken, outer_margin_twips, outer_margin_twips, inner_width_twips,
                              inner_height_twips);
    tvpicture_ = new ScreenPicture(
        "tvpicture", QSize(twips_to_pixels(picture_width_twips), twips_to_pixels(picture_height_twips)), inner);
    tvpicture_->move(twips_to_pixels(inner_margin_twips), twips_to_pixels(inner_margin_twips));
    tvscreen_ = new ClipPlayer(*tvpicture_);
    // Plugged in last, so a port write finds the picture and the player in place.
    context_.output_ports.plug(video_card_port, *this);
}

// Called here because in the base destructor a virtual call would no longer reach this class's
// unload.
VideoCardWindow::~VideoCardWindow() { unload_if_open(); }

void VideoCardWindow::unload() {
    // A clip playing ends its wait: the machine goes on with the next instruction.
    tvscreen_->stop();
    context_.output_ports.unplug(video_card_port, *this);
}

bool VideoCardWindow::playing() const { return tvscreen_->waiting(); }

const QImage& VideoCardWindow::tvpicture() const { return tvpicture_->image(); }

void VideoCardWindow::output_port_written(int32_t value) {
    output_video_card(context_.machine, context_.hooks, *this, context_.folders.video_folder.toStdString(),
                      value);
}

std::optional<std::string> VideoCardWindow::configured_name(int32_t value) {
    return media_card_entry(video_card_config, context_.folders.config_folder, value);
}

void VideoCardWindow::play(const std::string& path) {
    // Becomes null if the window is destroyed during the clip. The predicate tests it first and
    // reaches the machine and the hooks through their own references, not through this window.
    const QPointer<VideoCardWindow> self(this);
    const Machine& machine = context_.machine;
    QtEngineHooks& engine = context_.hooks;
    tvscreen_->play(QString::fromStdString(path), [self, &machine, &engine] {
        return self && !self->closed() && machine.power_on == 1 && machine.machine_mode != MachineMode::reset &&
               !engine.quitting();
    });
}

}  // namespace ondrakite
