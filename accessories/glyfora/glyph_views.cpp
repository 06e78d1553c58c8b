/*
 * Shows the edit grid twice, as large cells to paint on and as a small picture, and turns pointer
 * events into cells. Both views read the same grid through a reference and do not notice changes,
 * so whoever alters it must call update() on them. Presses and movements both pass through
 * pointer() to the callback given at construction.
 */
#include "accessories/glyfora/glyph_views.h"

#include "platform/units.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace ondrakite {

GlyphEditArea::GlyphEditArea(const GlyphGrid& grid, PaintCell paint, QWidget* parent)
    : QWidget(parent), grid_(grid), paint_(std::move(paint)) {
    setObjectName("Pic_Edit");
    setFixedSize(twips_to_pixels(1305), twips_to_pixels(1995));
    setCursor(Qt::CrossCursor);
    // A plain movement over the area counts as activity too.
    setMouseTracking(true);
}

QPoint GlyphEditArea::cell_at(QPointF position) const {
    // Uses floor because a plain cast rounds towards zero: in an area 100 wide, x = -3 gives -0.3,
    // which must be column -1 and not 0.
    return {static_cast<int>(std::floor(position.x() * glyph_column_count / width())),
            static_cast<int>(std::floor(position.y() * glyph_row_count / height()))};
}

void GlyphEditArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Kept fractional, since the area's size need not be a multiple of the cell counts.
    const double cell_width = double(width()) / glyph_column_count;
    const double cell_height = double(height()) / glyph_row_count;
    for (int r = 0; r < glyph_row_count; ++r)
        for (int c = 0; c < glyph_column_count; ++c)
            painter.fillRect(QRectF(c * cell_width, r * cell_height, cell_width, cell_height),
                             grid_[r][c] != 0 ? Qt::black : Qt::white);
    // The lines come after the cells, whose fills would cover them.
    painter.setPen(Qt::red);
    for (int r = 0; r < glyph_row_count; ++r) painter.drawLine(QLineF(0, r * cell_height, width(), r * cell_height));
    for (int c = 0; c < glyph_column_count; ++c) painter.drawLine(QLineF(c * cell_width, 0, c * cell_width, height()));
}

void GlyphEditArea::mousePressEvent(QMouseEvent* event) { pointer(event); }

void GlyphEditArea::mouseMoveEvent(QMouseEvent* event) { pointer(event); }

void GlyphEditArea::pointer(QMouseEvent* event) {
    // buttons() gives what is held, whereas button() is empty for movements. The mask drops other
    // buttons, so left with middle still counts as left.
    const Qt::MouseButtons held = event->buttons() & (Qt::LeftButton | Qt::RightButton);
    const PaintButtons buttons = held == Qt::LeftButton    ? PaintButtons::left
                                 : held == Qt::RightButton ? PaintButtons::right
                                 : held == Qt::NoButton    ? PaintButtons::none
                                                           : PaintButtons::both;
    const QPoint cell = cell_at(event->position());
    paint_(cell.x(), cell.y(), buttons);
}

GlyphPreview::GlyphPreview(const GlyphGrid& grid, QWidget* parent) : QWidget(parent), grid_(grid) {
    setObjectName("small");
    setFixedSize(glyph_column_count, glyph_row_count);
}

void GlyphPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    for (int r = 0; r < glyph_row_count; ++r)
        for (int c = 0; c < glyph_column_count; ++c)
            if (grid_[r][c] != 0) painter.fillRect(c, r, 1, 1, Qt::black);
}

}  // namespace ondrakite
