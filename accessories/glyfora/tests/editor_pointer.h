#pragma once
// The learner's hand on Glyfora's window: a press over a cell of the edit area, and a
// character chosen in the chooser.
#include <QComboBox>
#include <QTest>
#include <QWidget>

namespace ondrakite {

// The pointer pressed and released over cell (column, row) of the edit area with `button`.
inline void press_glyph_cell(QWidget& editor, int column, int row, Qt::MouseButton button = Qt::LeftButton) {
    QWidget* area = editor.findChild<QWidget*>("Pic_Edit");
    const QPoint at((2 * column + 1) * area->width() / 20, (2 * row + 1) * area->height() / 30);
    QTest::mousePress(area, button, Qt::NoModifier, at);
    QTest::mouseRelease(area, button, Qt::NoModifier, at);
}

inline void choose_glyph(QWidget& editor, int code) {
    auto* chooser = editor.findChild<QComboBox*>("Combo1");
    chooser->setCurrentIndex(code);
    emit chooser->activated(code);
}

}  // namespace ondrakite
