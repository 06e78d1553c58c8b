#pragma once
// The main program's pictures by resource id (common/picture_ids.h). Each is drawn by our
// own code the first time it is asked for and kept for the life of the program.
#include <QIcon>
#include <QPixmap>

#include "common/picture_ids.h"

namespace ondrakite {

// The picture with that id; an empty pixmap for an id that names none. Needs a
// QGuiApplication.
const QPixmap& resource_picture(int id);

// The picture as a button icon that looks the same whether the button is enabled or not:
// a lamp's colour tells the learner the machine's state, so a disabled button must not
// grey it.
QIcon unfaded_icon(const QPixmap& picture);

}  // namespace ondrakite
