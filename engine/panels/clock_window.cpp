/*
 * Offers a scale from which the machine's delay setting is chosen. The constructor turns the
 * setting in use into a scale position, and moving the scale changes nothing until Apply
 * multiplies the position back into the machine. Dismissing the window therefore leaves the
 * setting alone. The free functions open and close the one window, found in the MDI area by its
 * tag.
 */
#include "engine/panels/clock_window.h"

#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "engine/panels/mdi_child.h"
#include "engine/panels/panel_context.h"
#include "platform/units.h"

namespace ondrakite {

namespace {

QPushButton* make_button(QWidget* parent, const char* name, const char* caption, int left, int top) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(name);
    place_twips(*button, left, top, 912, 312);
    return button;
}

}  // namespace

ClockWindow::ClockWindow(Machine& machine, QWidget* parent)
    : EngineForm(clock_window_tag, "Set the System Clock", 3600, 1140, parent), machine_(machine) {
    set_form_tag(*this, clock_window_tag);
    // A plain child widget paints its palette's Window colour only with auto fill on; the grey set
    // below depends on it.
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, color_from_number(0xC0C0C0));
    setPalette(grey);

    clock_speed_ = new QScrollBar(Qt::Horizontal, this);
    clock_speed_->setObjectName("clock_speed");
    clock_speed_->setRange(0, clock_slowest);
    clock_speed_->setPageStep(1);
    place_twips(*clock_speed_, 180, 540, 1995, 375);

    auto* fast = new QLabel("Fast", this);
    place_twips(*fast, 180, 240, 600, 255);
    auto* slow = new QLabel("Slow", this);
    slow->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // 180 + 1995 - 600 = 1575, so the label's right edge meets the scale's at 2175.
    place_twips(*slow, 180 + 1995 - 600, 240, 600, 255);

    QPushButton* apply_button = make_button(this, "Apply_Command", "&Apply", 2520, 240);
    QPushButton* dismiss_button = make_button(this, "Cancel_Command", "&Dismis", 2520, 630);
    connect(apply_button, &QPushButton::clicked, this, &ClockWindow::apply);
    connect(dismiss_button, &QPushButton::clicked, this, &ClockWindow::close_form);

    // Opens at the speed in use, not at the last unapplied position.
    const long value = std::lround(machine_.clock_setting / clock_step);
    // A setting of 150000 opens at 3; one above 500000 is held at 10, and Apply would then store
    // 500000.
    clock_speed_->setValue(static_cast<int>(std::clamp<long>(value, 0, clock_slowest)));
}

void ClockWindow::apply() { machine_.clock_setting = clock_speed_->value() * clock_step; }

ClockWindow* open_clock_window(QMdiArea& area, Machine& machine) {
    QWidget* form = raise_mdi_child(area, clock_window_tag, [&] { return new ClockWindow(machine); });
    return qobject_cast<ClockWindow*>(form);
}

ClockWindow* open_clock_window(PanelContext& context) {
    return open_clock_window(context.mdi_area, context.machine);
}

bool close_clock_window(QMdiArea& area) { return close_mdi_child(area, clock_window_tag); }

}  // namespace ondrakite
