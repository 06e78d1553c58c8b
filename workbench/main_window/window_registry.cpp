/*
 * Maps form names to the functions that open them, and finds open windows by looking in the MDI
 * area at the time of the call. Only open() needs a table entry; is_open(), close(), frame() and
 * place() go by what the area holds, so there is no separate record of open windows to fall out of
 * step.
 */
#include "workbench/main_window/window_registry.h"

#include "engine/panels/mdi_child.h"
#include "platform/units.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace ondrakite {

// A second add under the same name replaces the earlier opener.
void WindowRegistry::add(const QString& form_name, Opener open) { openers_[form_name] = std::move(open); }

bool WindowRegistry::knows(const QString& form_name) const { return openers_.count(form_name) > 0; }

QStringList WindowRegistry::form_names() const {
    QStringList names;
    for (const auto& [name, opener] : openers_) names << name;
    return names;
}

// A window asked for again comes to the front: one hidden under another would otherwise
// seem not to open at all.
QWidget* WindowRegistry::open(const QString& form_name) {
    const auto entry = openers_.find(form_name);
    if (entry == openers_.end()) return nullptr;
    QWidget* form = find_mdi_form(area_, form_name);
    if (form == nullptr) form = entry->second();
    // Looked up only now, because a newly opened form has no frame before its opener has run.
    if (QMdiSubWindow* child = frame(form_name)) bring_mdi_child_to_front(area_, *child);
    return form;
}

bool WindowRegistry::is_open(const QString& form_name) const { return frame(form_name) != nullptr; }

bool WindowRegistry::close(const QString& form_name) { return close_mdi_child(area_, form_name); }

QMdiSubWindow* WindowRegistry::frame(const QString& form_name) const { return find_mdi_child(area_, form_name); }

void WindowRegistry::place(const QString& form_name, const QRect& twips) {
    QMdiSubWindow* child = frame(form_name);
    if (child == nullptr) return;
    child->resize(twips_to_pixels(twips.width()), twips_to_pixels(twips.height()));
    child->show();
    // Moved last, so that no position given by show() stands.
    child->move(twips_to_pixels(twips.left()), twips_to_pixels(twips.top()));
}

}  // namespace ondrakite
