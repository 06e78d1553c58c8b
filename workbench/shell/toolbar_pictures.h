#pragma once
// The toolbar's pictures, drawn by our own code, one per button key.
#include <QIcon>
#include <QString>

namespace ondrakite {

inline constexpr int toolbar_picture_size = 24;

// The picture of a toolbar key; a plain frame for a key without one.
QIcon toolbar_picture(const QString& key);

}  // namespace ondrakite
