#include "devices/windows/device_window.h"

#include <QMdiSubWindow>

namespace ondrakite {

void DeviceWindow::show_fixed_in(QMdiArea& mdi_area, int left_twips, int top_twips) {
    QMdiSubWindow* window = show_in(mdi_area, left_twips, top_twips, true);
    Qt::WindowFlags flags = window->windowFlags() & ~Qt::WindowMaximizeButtonHint;
    if (!minimise_button_) flags &= ~Qt::WindowMinimizeButtonHint;
    window->setWindowFlags(flags);
    window->show();
}

}  // namespace ondrakite
