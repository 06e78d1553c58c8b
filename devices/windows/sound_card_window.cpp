/*
 * Turns a write on the sound card port into a played wave file. output_port_written hands the
 * value, the sound folder and this window to output_sound_card; as a MediaCardBackend the window
 * supplies the configured name for a value and the playing itself. The rest draws a fixed
 * loudspeaker picture once, in the constructor.
 */
#include "devices/windows/sound_card_window.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include "devices/windows/device_window_context.h"
#include "devices/windows/media_card_config.h"
#include "engine/panels/qt_engine_hooks.h"
#include "platform/sound.h"

namespace ondrakite {
namespace {

constexpr int form_width_twips = 2400;
constexpr int form_height_twips = 1500;

// The card's decoration: a loudspeaker and its sound waves.
QPixmap speaker_picture(QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(QColor(0, 90, 40));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const double h = size.height();
    const double left = size.width() * 0.2;
    QPainterPath cone;
    cone.moveTo(left, h * 0.4);
    cone.lineTo(left + h * 0.15, h * 0.4);
    cone.lineTo(left + h * 0.4, h * 0.2);
    cone.lineTo(left + h * 0.4, h * 0.8);
    cone.lineTo(left + h * 0.15, h * 0.6);
    cone.lineTo(left, h * 0.6);
    cone.closeSubpath();
    painter.setPen(QPen(QColor(20, 20, 20), 2));
    painter.setBrush(QColor(210, 180, 60));
    painter.drawPath(cone);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(230, 230, 230), 3));
    for (int wave = 1; wave <= 3; ++wave) {
        // The radii are 0.14, 0.28 and 0.42 of the height, centred just right of the cone's mouth,
        // which lies at left + h * 0.4.
        const double r = h * 0.14 * wave;
        // drawArc counts in sixteenths of a degree with 0 at three o'clock: starting at -40 and
        // spanning 80, each arc bulges to the right, symmetric about the middle line.
        painter.drawArc(QRectF(left + h * 0.45 - r, h / 2 - r, 2 * r, 2 * r), -40 * 16, 80 * 16);
    }
    return pixmap;
}

}  // namespace

SoundCardWindow::SoundCardWindow(DeviceWindowContext& context)
    : DeviceWindow("Sound_card", "Sound Card", form_width_twips, form_height_twips), context_(context) {
    auto* picture = new QLabel(this);
    picture->setObjectName("Picture1");
    place_twips(*picture, 0, 0, form_width_twips, form_height_twips);
    picture->setPixmap(speaker_picture(picture->size()));
    context_.output_ports.plug(sound_card_port, *this);
}

SoundCardWindow::~SoundCardWindow() { unload_if_open(); }

void SoundCardWindow::unload() { context_.output_ports.unplug(sound_card_port, *this); }

void SoundCardWindow::output_port_written(int32_t value) {
    output_sound_card(context_.machine, context_.hooks, *this, context_.folders.sound_folder.toStdString(),
                      value);
}

std::optional<std::string> SoundCardWindow::configured_name(int32_t value) {
    return media_card_entry(sound_card_config, context_.folders.config_folder, value);
}

// The platform's synchronous play: it waits with the user's input held back, at most the
// sound's length, and returns at once when the sound cannot be played.
void SoundCardWindow::play(const std::string& path) {
    // sync makes the call wait for the end of the sound; nodefault keeps a missing file from
    // sounding the system default instead.
    snd_play_sound_file(QString::fromStdString(path), snd::sync | snd::nodefault);
}

}  // namespace ondrakite
