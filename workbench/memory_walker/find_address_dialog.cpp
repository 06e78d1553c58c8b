/*
 * Builds the small form with an address field and passes the address typed there to the walker as
 * its new top row. The open function reuses a dialog already in the area and points it at the
 * calling walker, so one dialog can serve several walkers in turn.
 */
#include "workbench/memory_walker/find_address_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/panels/breakpoint_window.h"
#include "engine/panels/mdi_child.h"
#include "workbench/memory_walker/memory_walker_window.h"

namespace ondrakite {

FindAddressDialog::FindAddressDialog(MemoryWalkerWindow& walker, QWidget* parent)
    : EngineForm(find_address_tag, "Find Address ?", 3000, 1200, parent), walker_(&walker) {
    set_form_tag(*this, find_address_tag);

    auto* label = new QLabel("Address $", this);
    address_string_ = new QLineEdit(" ", this);
    address_string_->setObjectName("Address_string");
    auto* find_button = new QPushButton("&Find", this);
    find_button->setObjectName("Find_Command");
    find_button->setDefault(true);
    auto* cancel_button = new QPushButton("&Cancel", this);
    cancel_button->setObjectName("Cancel_Command");

    auto* field = new QHBoxLayout;
    field->addWidget(label);
    field->addWidget(address_string_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(find_button);
    buttons->addWidget(cancel_button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(field);
    layout->addLayout(buttons);
    // The size hint comes from the layout, so this has to follow its filling.
    resize(sizeHint());

    connect(find_button, &QPushButton::clicked, this, &FindAddressDialog::find);
    connect(address_string_, &QLineEdit::returnPressed, this, &FindAddressDialog::find);
    connect(cancel_button, &QPushButton::clicked, this, &FindAddressDialog::close_form);
}

// Text that gives no address, or a walker already destroyed (the QPointer is then null), leaves
// everything as it is. Otherwise the walker clamps the row, so 70000 would go to 65535. The dialog
// stays open for another search.
void FindAddressDialog::find() {
    const std::optional<int32_t> address = read_dialog_address(address_string_->text());
    if (address && walker_ != nullptr) walker_->set_first_visible_row(*address);
}

FindAddressDialog* open_find_address_dialog(QMdiArea& area, MemoryWalkerWindow& walker) {
    QWidget* form = raise_mdi_child(
        area, find_address_tag, [&] { return new FindAddressDialog(walker); },
        walker.parentWidget(), 500);
    auto* dialog = qobject_cast<FindAddressDialog*>(form);
    // Needed for a dialog that was already open, which still points at the walker it was last
    // given.
    if (dialog != nullptr) dialog->set_walker(walker);
    return dialog;
}

}  // namespace ondrakite
