#pragma once
// The programs' own window icon, drawn by our code: a small processor chip with a lit lamp.
#include <QIcon>

namespace ondrakite {

// The same icon object every time (drawn at 16, 32 and 64 pixels the first time). Needs a
// QGuiApplication.
const QIcon& program_icon();

}  // namespace ondrakite
