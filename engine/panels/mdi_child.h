#pragma once
// Child windows of the main window's multiple-document area, found by their form name, for
// the windows that open and close by name (the command dispatcher, project restore).
#include <QString>
#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace ondrakite {

class EngineForm;

// The dynamic property that holds a form's project tag (empty for a window that projects do
// not record), and the setter the forms use.
inline constexpr const char* form_tag_property = "Tag";
void set_form_tag(QWidget& form, const QString& tag);

// The child window whose form carries this name, or nullptr. A form already closed (its
// deletion pending) does not count.
QMdiSubWindow* find_mdi_child(QMdiArea& area, const QString& form_name);

// The form of that child, or nullptr.
QWidget* find_mdi_form(QMdiArea& area, const QString& form_name);

// Shows the child (restored when minimised) in front of the others, with the focus.
void bring_mdi_child_to_front(QMdiArea& area, QMdiSubWindow& child);

// Brings the named child to the front; when none is open, shows the fixed-size form that
// `make` builds first, `down_twips` below the top of `beside` when one is given. Returns
// the child's form.
QWidget* raise_mdi_child(QMdiArea& area, const QString& form_name,
                         const std::function<EngineForm*()>& make,
                         const QWidget* beside = nullptr, int down_twips = 0);

// Closes the named child: its form's Unload runs at once, the deletion follows later.
// Returns false when no such child is open.
bool close_mdi_child(QMdiArea& area, const QString& form_name);

}  // namespace ondrakite
