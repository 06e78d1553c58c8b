#pragma once
// The editor's two views of the edit grid: the edit area `Pic_Edit`, 10 x 15 cells painted
// with the pointer, and the preview `small`, one screen pixel per glyph pixel.
#include "accessories/glyfora/glyph_editor.h"

#include <QWidget>
#include <functional>

namespace ondrakite {

class GlyphEditArea : public QWidget {
    Q_OBJECT
public:
    // `paint` gets the cell under the pointer (possibly outside the grid) and the buttons held.
    using PaintCell = std::function<void(int column, int row, PaintButtons buttons)>;
    GlyphEditArea(const GlyphGrid& grid, PaintCell paint, QWidget* parent = nullptr);

    // The cell under a point of the area, before it is taken to the grid's edges.
    QPoint cell_at(QPointF position) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void pointer(QMouseEvent* event);

    const GlyphGrid& grid_;
    PaintCell paint_;
};

class GlyphPreview : public QWidget {
    Q_OBJECT
public:
    explicit GlyphPreview(const GlyphGrid& grid, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const GlyphGrid& grid_;
};

}  // namespace ondrakite
