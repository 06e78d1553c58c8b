#pragma once
// Child windows of the main window's multiple-document area, found by their form name.
#include <QString>
#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace ondrakite {

// The shown child window whose form carries this name, or nullptr. A child already closed
// (its deletion pending) does not count.
QMdiSubWindow* find_mdi_child(QMdiArea& area, const QString& form_name);

// The form of that child, or nullptr.
QWidget* find_mdi_form(QMdiArea& area, const QString& form_name);

// Puts a new form into the area as a child window that is deleted once closed and shows it.
// A fixed-size form gets a frame of fixed size with no maximise button.
QMdiSubWindow* add_mdi_child(QMdiArea& area, QWidget* form);

// Brings the named child to the front; when none is open, puts the form that `make` builds
// into the area first, `down_twips` below the top of `beside` when one is given. Returns the
// child's form.
QWidget* raise_mdi_child(QMdiArea& area, const QString& form_name,
                         const std::function<QWidget*()>& make, const QWidget* beside = nullptr,
                         int down_twips = 0);

// Closes the named child: its form's Unload runs at once, the deletion follows later.
// Returns false when no such child is open.
bool close_mdi_child(QMdiArea& area, const QString& form_name);

// Closes a form from one of its own buttons: its child window when it has one, else itself.
void close_form(QWidget& form);

// Places a control by its design position and size in twips.
void set_geometry_twips(QWidget& control, int left, int top, int width, int height);

// Moves a child window so that its top-left corner is the given one's plus an offset in twips.
void place_below(QMdiSubWindow& child, const QWidget& beside, int down_twips);

}  // namespace ondrakite
