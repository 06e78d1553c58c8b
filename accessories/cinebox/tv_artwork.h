#pragma once
// The viewer's artwork, drawn by our own code: the television set around the video area and
// the five pictures of its eye, from open (1) to shut (5).
#include <QPixmap>
#include <QRect>
#include <QSize>

namespace ondrakite {

QPixmap tv_set_picture(QSize size, QRect screen);

inline constexpr QSize eye_size{64, 40};
QPixmap eye_picture(int stage);

}  // namespace ondrakite
