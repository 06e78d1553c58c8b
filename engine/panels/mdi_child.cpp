/*
 * Finds, opens, raises and closes the child windows of an MDI area by the object name of the form
 * inside. The lookups share find_mdi_child, which passes over forms that are closed but not yet
 * deleted, so a name can be opened again while its old window is still waiting for deletion.
 */
#include "engine/panels/mdi_child.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "engine/panels/engine_form.h"
#include "platform/units.h"

namespace ondrakite {

namespace {

// A minimised child hides its form, so a plain form counts as closed only when its child
// is hidden (closed, its deletion pending).
bool form_closed(const QMdiSubWindow& child, const QWidget& form) {
    if (const auto* engine_form = qobject_cast<const EngineForm*>(&form)) {
        return engine_form->closed();
    }
    return child.isHidden();
}

}  // namespace

void set_form_tag(QWidget& form, const QString& tag) { form.setProperty(form_tag_property, tag); }

QMdiSubWindow* find_mdi_child(QMdiArea& area, const QString& form_name) {
    for (QMdiSubWindow* child : area.subWindowList()) {
        QWidget* form = child->widget();
        if (form != nullptr && form->objectName() == form_name && !form_closed(*child, *form)) return child;
    }
    return nullptr;
}

QWidget* find_mdi_form(QMdiArea& area, const QString& form_name) {
    QMdiSubWindow* child = find_mdi_child(area, form_name);
    return child != nullptr ? child->widget() : nullptr;
}

QWidget* raise_mdi_child(QMdiArea& area, const QString& form_name,
                         const std::function<EngineForm*()>& make, const QWidget* beside,
                         int down_twips) {
    QMdiSubWindow* child = find_mdi_child(area, form_name);
    if (child == nullptr) {
        // The position is in pixels within the parent, while show_in takes twips, hence the
        // conversion. Without a neighbour the form opens at 0, 0 and down_twips is ignored.
        const QPoint corner = beside != nullptr ? beside->pos() : QPoint();
        child = make()->show_in(area, pixels_to_twips(corner.x()),
                                pixels_to_twips(corner.y()) + (beside != nullptr ? down_twips : 0),
                                true);
    }
    bring_mdi_child_to_front(area, *child);
    return child->widget();
}

void bring_mdi_child_to_front(QMdiArea& area, QMdiSubWindow& child) {
    // Restored only when minimised, so a child in another state keeps it.
    if (child.isMinimized()) child.showNormal();
    area.setActiveSubWindow(&child);
    child.raise();
    if (QWidget* form = child.widget()) form->setFocus(Qt::OtherFocusReason);
}

bool close_mdi_child(QMdiArea& area, const QString& form_name) {
    QMdiSubWindow* child = find_mdi_child(area, form_name);
    if (child == nullptr) return false;
    // True means that an open child was found; the result of close() itself is not passed on.
    child->close();
    return true;
}

}  // namespace ondrakite
