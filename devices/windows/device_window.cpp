/*
 * Shows device windows with a reduced set of title bar buttons and supplies the background and
 * panel helpers that they share.
 */
#include "devices/windows/device_window.h"

#include <QMdiSubWindow>

#include "platform/units.h"

namespace ondrakite {

void DeviceWindow::show_fixed_in(QMdiArea& mdi_area, int left_twips, int top_twips) {
    QMdiSubWindow* window = show_in(mdi_area, left_twips, top_twips, true);
    Qt::WindowFlags flags = window->windowFlags() & ~Qt::WindowMaximizeButtonHint;
    if (!minimise_button_) flags &= ~Qt::WindowMinimizeButtonHint;
    window->setWindowFlags(flags);
    // Changing the window flags hides a widget in Qt, so it has to be shown again.
    window->show();
}

void fill_background(QWidget& widget, uint32_t colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, color_from_number(colour));
    widget.setPalette(palette);
    // Without this a child widget would not paint the palette's Window colour itself.
    widget.setAutoFillBackground(true);
}

QFrame* add_panel(QWidget& parent, QFrame::Shadow shadow, int left, int top, int width, int height) {
    auto* panel = new QFrame(&parent);
    panel->setFrameStyle(QFrame::Panel | shadow);
    panel->setLineWidth(2);
    place_twips(*panel, left, top, width, height);
    return panel;
}

}  // namespace ondrakite
