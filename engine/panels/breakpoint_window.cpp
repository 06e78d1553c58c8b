#include "engine/panels/breakpoint_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>

#include "common/hex_field.h"
#include "common/hex_format.h"
#include "engine/panels/mdi_child.h"
#include "engine/panels/panel_context.h"
#include "platform/message_box.h"

namespace ondrakite {

namespace {

template <typename Control>
Control* make_control(QWidget* parent, const char* name, const char* caption, int left, int top,
                      int width, int height) {
    auto* control = new Control(QString::fromUtf8(caption), parent);
    control->setObjectName(name);
    place_twips(*control, left, top, width, height);
    return control;
}

}  // namespace

BreakpointWindow::BreakpointWindow(Machine& machine, EngineHooks& hooks, QWidget* parent)
    : EngineForm(breakpoint_window_name, "Break Points", 2550, 2895, parent),
      machine_(machine),
      hooks_(hooks) {
    set_form_tag(*this, QString());

    auto* frame = make_control<QGroupBox>(this, "Frame1", "Break Point Address", 30, 30, 2445, 1725);
    make_control<QLabel>(frame, "Label1", "Address  $", 150, 330, 840, 315);
    address_ = make_control<QLineEdit>(frame, "address", "", 990, 300, 765, 375);
    set_option_ = make_control<QRadioButton>(frame, "set_option", "Set Break Point", 270, 780, 2000, 300);
    clear_option_ =
        make_control<QRadioButton>(frame, "clear_option", "Clear Break Point", 270, 1140, 2000, 300);
    set_option_->setChecked(true);
    clear_all_ = make_control<QCheckBox>(this, "clear_all", "Clear ALL Break Points", 300, 1860, 2200, 300);

    auto* apply_button = make_control<QPushButton>(this, "Apply_command", "&Apply", 60, 2460, 1200, 375);
    auto* dismiss_button =
        make_control<QPushButton>(this, "Cancel_Command", "&Dismis", 1320, 2460, 1200, 375);
    apply_button->setDefault(true);
    connect(apply_button, &QPushButton::clicked, this, &BreakpointWindow::apply);
    connect(address_, &QLineEdit::returnPressed, this, &BreakpointWindow::apply);
    connect(dismiss_button, &QPushButton::clicked, this, &BreakpointWindow::close_form);
}

std::optional<int32_t> read_dialog_address(const QString& text) {
    const uint32_t address = read_hex_field(text.toStdString());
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
    if (!address) return;
    MemoryCellTable& cells = machine_.memory_cells;
    const int32_t cell = *address;
    if (set_option_->isChecked()) {
        cells[cell].breakpoint_flag = breakpoint_set;
    } else if (clear_option_->isChecked()) {
        cells[cell].breakpoint_flag = 0;
    }
    if (clear_all_->isChecked()) {
        for (MemoryCell& each : cells) each.breakpoint_flag = 0;
        clear_all_->setChecked(false);
    }
    hooks_.refresh_memory_views();
}

BreakpointWindow* open_breakpoint_window(QMdiArea& area, Machine& machine, EngineHooks& hooks,
                                         const QWidget* beside) {
    QWidget* form = raise_mdi_child(
        area, breakpoint_window_name, [&] { return new BreakpointWindow(machine, hooks); }, beside,
        750);
    return qobject_cast<BreakpointWindow*>(form);
}

BreakpointWindow* open_breakpoint_window(PanelContext& context, const QWidget* beside) {
    return open_breakpoint_window(context.mdi_area, context.machine, context.hooks, beside);
}

bool close_breakpoint_window(QMdiArea& area) { return close_mdi_child(area, breakpoint_window_name); }

}  // namespace ondrakite
