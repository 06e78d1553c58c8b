/*
 * Backs a fixed-size widget with an image: drawing changes the image, update() schedules a
 * repaint, and paintEvent copies just the exposed rectangle, unscaled.
 */
#include "devices/windows/screen_picture.h"

#include <QPaintEvent>
#include <QPainter>

namespace ondrakite {

ScreenPicture::ScreenPicture(const QString& name, QSize size, QWidget* parent)
    : QWidget(parent), image_(size, QImage::Format_RGB32) {
    setObjectName(name);
    setFixedSize(size);
    // A new QImage holds undefined pixels until it is filled.
    image_.fill(Qt::white);
}

void ScreenPicture::clear(const QColor& colour) {
    image_.fill(colour);
    update();
}

void ScreenPicture::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), image_, event->rect());
}

}  // namespace ondrakite
