#pragma once
// The bold fonts of the device windows' designs, by family and point size; a family this
// system lacks falls back to one of its kind.
#include <QFont>

class QLabel;

namespace ondrakite {

QFont bold_design_font(const QString& family, qreal points, QFont::StyleHint kind = QFont::SansSerif);

inline QFont sans_serif_design_font() { return bold_design_font("MS Sans Serif", 8.25); }

// A label whose text is wider than its field in the font that stands in for the design's
// takes a smaller size of it, so that the whole text shows.
void fit_text_to_width(QLabel& label);

// The width a label's text may take in a font: its contents less margins and indent.
int label_text_room(const QLabel& label, const QFont& font);

}  // namespace ondrakite
