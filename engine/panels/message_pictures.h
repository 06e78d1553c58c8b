#pragma once
// The message window's toolbar pictures, drawn by our own code: a printer, an eraser and a
// magnifying glass, so that each button shows what it does.
#include <QPixmap>
#include <QString>

namespace ondrakite {

// The picture of the toolbar button with that key ("Print", "Clear", "Find"); an empty
// pixmap for any other key.
QPixmap message_toolbar_picture(const QString& key);

}  // namespace ondrakite
