#pragma once
// The main program's pictures by resource id (common/picture_ids.h). Each is drawn by our
// own code the first time it is asked for and kept for the life of the program.
#include <QPixmap>

#include "common/picture_ids.h"

namespace ondrakite {

// The picture with that id; an empty pixmap for an id that names none. Needs a
// QGuiApplication.
const QPixmap& resource_picture(int id);

}  // namespace ondrakite
