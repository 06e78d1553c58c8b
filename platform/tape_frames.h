#pragma once
// The paper tape machine's frames (common/picture_ids.h), drawn by our own code.
#include <QPixmap>

namespace ondrakite {

// The 144 x 100 frame of that id; an empty pixmap for an id that names no frame.
QPixmap draw_tape_frame(int id);

}  // namespace ondrakite
