#pragma once
// The bold fonts of the device windows' designs, by family and point size; a family this
// system lacks falls back to one of its kind.
#include <QFont>

namespace ondrakite {

QFont bold_design_font(const QString& family, qreal points, QFont::StyleHint kind = QFont::SansSerif);

inline QFont sans_serif_design_font() { return bold_design_font("MS Sans Serif", 8.25); }

}  // namespace ondrakite
