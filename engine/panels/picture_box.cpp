/*
 * Draws a clickable picture; the setters store the new state and ask for a repaint, and the paint
 * event does all the drawing.
 */
#include "engine/panels/picture_box.h"

#include <QPainter>

#include "platform/resource_pictures.h"

namespace ondrakite {

PictureBox::PictureBox(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void PictureBox::set_picture(int picture_id) {
    // Setting the same picture again costs no repaint.
    if (picture_id == picture_id_) return;
    picture_id_ = picture_id;
    update();
}

void PictureBox::set_background(const QColor& colour) {
    background_ = colour;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (background_.isValid()) painter.fillRect(rect(), background_);
    painter.drawPixmap(0, 0, resource_picture(picture_id_));
}

}  // namespace ondrakite
