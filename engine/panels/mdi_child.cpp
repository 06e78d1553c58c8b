#include "engine/panels/mdi_child.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "platform/units.h"

namespace ondrakite {

QMdiSubWindow* find_mdi_child(QMdiArea& area, const QString& form_name) {
    for (QMdiSubWindow* child : area.subWindowList()) {
        if (child->isHidden()) continue;  // closed, its deletion pending
        if (child->widget() != nullptr && child->widget()->objectName() == form_name) return child;
    }
    return nullptr;
}

QWidget* find_mdi_form(QMdiArea& area, const QString& form_name) {
    QMdiSubWindow* child = find_mdi_child(area, form_name);
    return child != nullptr ? child->widget() : nullptr;
}

QMdiSubWindow* add_mdi_child(QMdiArea& area, QWidget* form) {
    QMdiSubWindow* child = area.addSubWindow(form);
    child->setAttribute(Qt::WA_DeleteOnClose);
    const bool fixed = form->minimumSize() == form->maximumSize();
    if (fixed) {
        child->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    }
    child->show();
    if (fixed) child->setFixedSize(child->sizeHint());
    return child;
}

QWidget* raise_mdi_child(QMdiArea& area, const QString& form_name,
                         const std::function<QWidget*()>& make, const QWidget* beside,
                         int down_twips) {
    QMdiSubWindow* child = find_mdi_child(area, form_name);
    if (child == nullptr) {
        child = add_mdi_child(area, make());
        if (beside != nullptr) place_below(*child, *beside, down_twips);
    }
    area.setActiveSubWindow(child);
    return child->widget();
}

bool close_mdi_child(QMdiArea& area, const QString& form_name) {
    QMdiSubWindow* child = find_mdi_child(area, form_name);
    if (child == nullptr) return false;
    child->close();
    return true;
}

void close_form(QWidget& form) {
    auto* child = qobject_cast<QMdiSubWindow*>(form.parentWidget());
    if (child != nullptr) {
        child->close();
    } else {
        form.close();
    }
}

void set_geometry_twips(QWidget& control, int left, int top, int width, int height) {
    control.setGeometry(twips_to_pixels(left), twips_to_pixels(top), twips_to_pixels(width),
                        twips_to_pixels(height));
}

void place_below(QMdiSubWindow& child, const QWidget& beside, int down_twips) {
    child.move(beside.pos() + QPoint(0, twips_to_pixels(down_twips)));
}

}  // namespace ondrakite
