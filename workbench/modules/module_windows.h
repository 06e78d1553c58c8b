#pragma once
// What the module, EPROM and swap windows share: their buttons, the picture buttons of the
// two choosers, their layouts, the fixed frame in the main window, the folder lists and
// the file dialogs.
#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <optional>

class QAbstractButton;
class QLayout;
class QLineEdit;
class QListWidget;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;

namespace ondrakite {

class EngineForm;

QPushButton* command_button(const char* name, const QString& text);
// "&Cancel" ("Cancel_Command"): closes the form.
QPushButton* cancel_button(EngineForm& form);
QLineEdit* text_field(const char* name, const QString& text = {});
// A line break typed or pasted into the field becomes a blank: the files keep such a text
// on one line.
void keep_on_one_line(QLineEdit& field);

// The form's layout: the body above, the buttons in a row at the bottom right.
void lay_out_form(QWidget& form, QLayout* body, std::initializer_list<QPushButton*> buttons);
// The form's layout for a list or panel that takes the room.
void lay_out_form(QWidget& form, QWidget* body, std::initializer_list<QPushButton*> buttons);
// The two choosers: two pictures side by side over the Cancel button.
void lay_out_chooser(QWidget& form, QAbstractButton* first, QAbstractButton* second, QPushButton* cancel);

// A clickable picture of a chip with its label under it.
QAbstractButton* chip_picture(const char* name, const QString& label);

// Shows the form as a fixed-frame child of the area, at its top-left corner; the minimise
// button only when asked for.
QMdiSubWindow* show_module_window(QMdiArea& area, EngineForm& form, bool minimise_button);

// Fills the list with the names of the readable files of the folder that match the
// pattern ("*.ram"), in name order.
void list_folder_files(QListWidget& list, const QString& folder, const QString& pattern);
// The highlighted file of the list is the one chosen, however the highlight moved (mouse or
// keys): `choose` hears its name, or an empty one when none is highlighted. An item that is
// only current (the focus frame a Tab leaves) is no choice.
void choose_highlighted_file(QListWidget& list, QObject& receiver, std::function<void(const QString&)> choose);

// The file dialogs of these windows, opening in `folder` (the data folder, where the tools read
// their files): no preset name; an empty answer is a cancel.
std::optional<QString> choose_file_to_open(const QString& title, const QString& filter, const QString& folder);
// Asks before it lets an existing file be replaced.
std::optional<QString> choose_file_to_save(const QString& title, const QString& filter, const QString& folder);

}  // namespace ondrakite
