#include "devices/windows/port_map_window.h"

#include <QCheckBox>
#include <algorithm>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalBlocker>

#include "devices/core/input_port_plugs.h"
#include "devices/core/output_port_dispatcher.h"
#include "devices/windows/device_font.h"
#include "devices/windows/device_window_context.h"
#include "devices/windows/device_window_factory.h"
#include "engine/core/machine.h"
#include "platform/units.h"

namespace ondrakite {
namespace {

constexpr int label_left = 96;
constexpr int address_left = 816;
constexpr int first_row_top = 120;
constexpr int row_pitch = 300;
constexpr int field_height = 252;
constexpr int button_width = 1200;
constexpr int button_height = 360;
constexpr int button_margin = 120;

QLabel* add_field(QWidget& parent, const QString& name, const std::string& text, int left, int top, int width) {
    auto* label = new QLabel(QString::fromStdString(text), &parent);
    label->setObjectName(name);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    place_twips(*label, left, top, width, field_height);
    fit_text_to_width(*label);
    return label;
}

QPushButton* add_button(QWidget& parent, const char* name, const char* caption, int left, int top) {
    auto* button = new QPushButton(caption, &parent);
    button->setObjectName(name);
    place_twips(*button, left, top, button_width, button_height);
    return button;
}

}  // namespace

const PortMapDesign input_port_map_design = {"In_Port_Map", "Input Port Map", PortSide::input, 4140, 5310, true};
const PortMapDesign output_port_map_design = {"Out_Port_Map", "Output Port Map", PortSide::output, 4125, 5295,
                                              false};

PortMapWindow::PortMapWindow(DeviceWindowContext& context, const PortMapDesign& design)
    : DeviceWindow(design.form_name, design.caption, design.width, design.height),
      context_(context),
      design_(design) {
    minimise_button_ = true;
    setFont(sans_serif_design_font());
    if (design.light_grey) fill_background(*this, light_grey);
    show_ports_0_15();

    const int buttons_top = design.height - button_height - 90;
    // There is no second page to go to: both stay disabled.
    add_button(*this, "Previous_Command", "&Previous", button_margin, buttons_top)->setEnabled(false);
    add_button(*this, "Next_Command", "&Next", (design.width - button_width) / 2, buttons_top)->setEnabled(false);
    QPushButton* dismiss =
        add_button(*this, "Dismiss_Command", "&Dismiss", design.width - button_width - button_margin, buttons_top);
    connect(dismiss, &QPushButton::clicked, this, &EngineForm::close_form);

    set_plug_listener([this](int port, bool plugged) { port_plugged(port, plugged); });
    open_flag() = 1;
}

PortMapWindow::~PortMapWindow() { unload_if_open(); }

void PortMapWindow::show_ports_0_15() {
    current_page_ = 1;
    const std::array<PortMapRow, port_map_rows> rows = port_map_page(table(), design_.side);
    for (int n = 0; n < port_map_rows; ++n) {
        const PortMapRow& row = rows[static_cast<std::size_t>(n)];
        const int top = first_row_top + n * row_pitch;
        auto* label = new QLabel(QString::fromStdString(row.label), this);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Sized to its text, but never over the address field: this system's bold font is
        // wider than the design's, and "Port 10" would run into "$F00A".
        const int room = twips_to_pixels(address_left - label_left) - 2;
        const bool too_wide = label->sizeHint().width() > room;
        label->setGeometry(twips_to_pixels(label_left), twips_to_pixels(top),
                           too_wide ? room : label->sizeHint().width(), twips_to_pixels(field_height));
        if (too_wide) fit_text_to_width(*label);
        add_field(*this, QString("port%1").arg(n), row.address, address_left, top, 900);
        add_field(*this, QString("port%1_device").arg(n), row.device, 1800, top, 1992);

        auto* box = new QCheckBox(this);
        box->setObjectName(QString("port_%1_select").arg(n));
        place_twips(*box, 3900, top, 192, field_height);
        box->resize(std::max(box->width(), box->sizeHint().width()), box->height());  // the whole indicator
        // Only a device that has a window of its own can be plugged in from here.
        const bool offered = row.check_box && find_device_window_factory(design_.side, n) != nullptr;
        box->setVisible(offered);
        // Ticked before the box is connected: the device's window is open already, so the
        // plug operation would change nothing.
        box->setChecked(offered && row.ticked);
        connect(box, &QCheckBox::toggled, this, [this, n](bool ticked) { plug_operation(n, ticked); });
        check_boxes_[static_cast<std::size_t>(n)] = box;
    }
}

void PortMapWindow::plug_operation(int port, bool ticked) {
    const DeviceWindowFactory* factory = find_device_window_factory(design_.side, port);
    QMdiArea* area = mdi_area();
    if (factory == nullptr || area == nullptr) return;
    // The window's own Load or Unload sets this tick again through the plug listener,
    // without a second plug operation.
    if (ticked) {
        const bool was_open = find_device_window(factory->tag, *area) != nullptr;
        DeviceWindow* device = open_device_window(factory->tag, context_, *area);
        if (device != nullptr && !was_open) place_beside_row(*device, port);
    } else {
        close_device_window(factory->tag, *area);
    }
    table()[static_cast<std::size_t>(port)].plugged = ticked ? 1 : 0;
}

void PortMapWindow::place_beside_row(DeviceWindow& device, int port) const {
    auto* frame = qobject_cast<QMdiSubWindow*>(device.parentWidget());
    auto* own_frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    QMdiArea* area = mdi_area();
    if (frame == nullptr || own_frame == nullptr || area == nullptr) return;
    // Right of the map at its row's height, else left of it, and inside the area: a device
    // opened over the map would hide the rows the learner ticks next.
    const QRect map = own_frame->geometry();
    const QSize room = area->viewport()->size();
    const QSize size = frame->size();
    int left = map.right() + 1;
    if (left + size.width() > room.width()) left = map.left() - size.width();
    left = std::clamp(left, 0, std::max(0, room.width() - size.width()));
    const int row_top = map.top() + mapTo(own_frame, QPoint(0, twips_to_pixels(first_row_top + port * row_pitch))).y();
    const int top = std::clamp(row_top, 0, std::max(0, room.height() - size.height()));
    frame->move(left, top);
}

void PortMapWindow::port_plugged(int port, bool plugged) {
    if (port < 0 || port >= port_map_rows) return;
    QCheckBox* box = check_boxes_[static_cast<std::size_t>(port)];
    if (box->isHidden()) return;
    // The tick only shows what the window did: the plug operation must not run again (a
    // window in its Load is not in the area yet, and would be opened a second time).
    const QSignalBlocker quiet(box);
    box->setChecked(plugged);
}

void PortMapWindow::set_plug_listener(PlugListener listener) {
    if (design_.side == PortSide::input) {
        context_.input_ports.set_plug_listener(std::move(listener));
    } else {
        context_.output_ports.set_plug_listener(std::move(listener));
    }
}

PortTable& PortMapWindow::table() const {
    return design_.side == PortSide::input ? context_.machine.input_ports : context_.machine.output_ports;
}

int16_t& PortMapWindow::open_flag() const {
    WindowOpenFlags& flags = context_.machine.windows;
    return design_.side == PortSide::input ? flags.input_port_map_open : flags.output_port_map_open;
}

QMdiArea* PortMapWindow::mdi_area() const {
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    return frame ? frame->mdiArea() : nullptr;
}

void PortMapWindow::unload() {
    open_flag() = 0;
    set_plug_listener(nullptr);
}

}  // namespace ondrakite
