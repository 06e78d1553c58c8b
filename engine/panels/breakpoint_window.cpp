/*
 * Builds a small tool window that sets or clears breakpoint flags in the machine's memory cell
 * table, and opens or closes it in an MDI area. The constructor lays the controls out in twips,
 * then widens them and their containers where captions need more pixels. The Apply button, Enter
 * in the address field and Enter elsewhere in the window lead to the same apply step, which reads
 * the address, writes the flags directly into the cells and then asks the hooks to refresh the
 * memory views. Machine and hooks are held by reference, so both must outlive the window.
 */
#include "engine/panels/breakpoint_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <type_traits>

#include "common/hex_field.h"
#include "common/hex_format.h"
#include "engine/panels/mdi_child.h"
#include "engine/panels/panel_context.h"
#include "platform/message_box.h"
#include "platform/units.h"

namespace ondrakite {

namespace {

// The desktop's font is wider than the one the twips were measured in, so a caption that
// does not fit widens its control.
template <typename Control>
Control* make_control(QWidget* parent, const char* name, const char* caption, int left, int top,
                      int width, int height) {
    auto* control = new Control(QString::fromUtf8(caption), parent);
    control->setObjectName(name);
    place_twips(*control, left, top, width, height);
    // Check boxes and radio buttons count as abstract buttons here; a line edit or group box keeps
    // the size it was given.
    if constexpr (std::is_same_v<Control, QLabel> || std::is_base_of_v<QAbstractButton, Control>) {
        if (control->sizeHint().width() > control->width())
            control->resize(control->sizeHint().width(), control->height());
    }
    return control;
}

// Widens the container to hold its widened controls, with the margin the design leaves.
void widen_to_hold(QWidget& container, int margin) {
    int right = 0;
    // QRect::right() is left + width - 1, so a child at x 10 that is 50 wide gives 59, and the 1
    // added makes 60, the first free pixel.
    for (const QWidget* child : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        right = std::max(right, child->geometry().right() + 1);
    if (right + margin > container.width()) container.resize(right + margin, container.height());
}

}  // namespace

BreakpointWindow::BreakpointWindow(Machine& machine, EngineHooks& hooks, QWidget* parent)
    : EngineForm(breakpoint_window_name, "Break Points", 2550, 2895, parent),
      machine_(machine),
      hooks_(hooks) {
    set_form_tag(*this, QString());

    auto* frame = make_control<QGroupBox>(this, "Frame1", "Break Point Address", 30, 30, 2445, 1725);
    auto* label = make_control<QLabel>(frame, "Label1", "Address  $", 150, 330, 840, 315);
    address_ = make_control<QLineEdit>(frame, "address", "", 990, 300, 765, 375);
    // The field moves right when its widened label reaches it.
    const int field_left = label->geometry().right() + 1 + twips_to_pixels(60);
    if (field_left > address_->x()) address_->move(field_left, address_->y());
    set_option_ = make_control<QRadioButton>(frame, "set_option", "Set Break Point", 270, 780, 2000, 300);
    clear_option_ =
        make_control<QRadioButton>(frame, "clear_option", "Clear Break Point", 270, 1140, 2000, 300);
    // Radio buttons with the same parent exclude each other, so checking this one is enough to
    // start with a definite choice.
    set_option_->setChecked(true);
    clear_all_ = make_control<QCheckBox>(this, "clear_all", "Clear ALL Break Points", 300, 1860, 2200, 300);

    auto* apply_button = make_control<QPushButton>(this, "Apply_command", "&Apply", 60, 2460, 1200, 375);
    auto* dismiss_button =
        make_control<QPushButton>(this, "Cancel_Command", "&Dismis", 1320, 2460, 1200, 375);
    // The frame must grow first: its new right edge is part of what the window is then measured
    // against.
    widen_to_hold(*frame, twips_to_pixels(90));
    widen_to_hold(*this, twips_to_pixels(30));
    apply_button->setDefault(true);
    connect(apply_button, &QPushButton::clicked, this, &BreakpointWindow::apply);
    connect(address_, &QLineEdit::returnPressed, this, &BreakpointWindow::apply);
    connect(dismiss_button, &QPushButton::clicked, this, &BreakpointWindow::close_form);
}

void BreakpointWindow::keyPressEvent(QKeyEvent* event) {
    // Apply is the default button: Enter anywhere in the window presses it. The address
    // field has applied already, and a button that has the focus is pressed itself.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        EngineForm::keyPressEvent(event);
        return;
    }
    // QLineEdit emits returnPressed and still lets the key travel on to its parent, so without
    // this return one Enter would apply twice.
    if (focusWidget() == address_) return;
    // A focused Dismis button therefore closes the window on Enter, while a focused radio button
    // or check box falls through to apply.
    if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
        button->click();
    else
        apply();
}

std::optional<int32_t> read_dialog_address(const QString& text) {
    const uint32_t address = read_hex_field(text.toStdString());
    // The comparison is unsigned, so a value such as FFFFFFFF is refused instead of turning into a
    // negative index.
    if (address > static_cast<uint32_t>(last_cell_address)) {
        message_box("The address must be between 0 and  &H" +
                        QString::fromStdString(hex_text(last_cell_address)) + ".",
                    mb::information, QString(" Break Point"));
        return std::nullopt;
    }
    return static_cast<int32_t>(address);
}

void BreakpointWindow::apply() {
    const std::optional<int32_t> address = read_dialog_address(address_->text());
    // A refused address ends the whole step, so a ticked Clear ALL box stays ticked and no flag
    // changes.
    if (!address) return;
    MemoryCellTable& cells = machine_.memory_cells;
    const int32_t cell = *address;
    if (set_option_->isChecked()) {
        cells[cell].breakpoint_flag = breakpoint_set;
    } else if (clear_option_->isChecked()) {
        cells[cell].breakpoint_flag = 0;
    }
    // Runs after the single cell is handled, so with Set and Clear ALL both chosen the new
    // breakpoint is wiped as well.
    if (clear_all_->isChecked()) {
        for (MemoryCell& each : cells) each.breakpoint_flag = 0;
        // Unticked so that the next Apply does not wipe the breakpoints again.
        clear_all_->setChecked(false);
    }
    hooks_.refresh_memory_views();
}

BreakpointWindow* open_breakpoint_window(QMdiArea& area, Machine& machine, EngineHooks& hooks,
                                         const QWidget* beside) {
    QWidget* form = raise_mdi_child(
        area, breakpoint_window_name, [&] { return new BreakpointWindow(machine, hooks); }, beside,
        750);
    // A small tool beside the walker: neither maximised nor minimised.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget());
        frame != nullptr && (frame->windowFlags() & Qt::WindowMinimizeButtonHint)) {
        // Changing window flags hides a widget in Qt, hence the show and the renewed activation.
        // Once the hint is gone the condition above fails, so a later open skips this step.
        frame->setWindowFlags(frame->windowFlags() & ~Qt::WindowMinimizeButtonHint);
        frame->show();
        area.setActiveSubWindow(frame);
    }
    return qobject_cast<BreakpointWindow*>(form);
}

BreakpointWindow* open_breakpoint_window(PanelContext& context, const QWidget* beside) {
    return open_breakpoint_window(context.mdi_area, context.machine, context.hooks, beside);
}

bool close_breakpoint_window(QMdiArea& area) { return close_mdi_child(area, breakpoint_window_name); }

}  // namespace ondrakite
