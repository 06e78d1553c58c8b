/*
 * Shows the ports' values as two rows of text, inputs above outputs. From construction until
 * unload() the window is attached to the port monitor. New texts come in through
 * show_port_values(), which stores them and requests a frame; frame_ has paint_values() as its
 * callback, which copies the stored texts into the labels. Each call replaces the whole set, so a
 * paint shows the latest one.
 */
#include "devices/windows/port_monitor_window.h"

#include <QGroupBox>

#include "devices/windows/device_window_context.h"
#include "platform/units.h"

namespace ondrakite {
namespace {

constexpr int frame_width = 6705;
constexpr int frame_height = 900;
// Red is the lowest byte of these numbers and blue the third: 0x0000C0 is red 192.
constexpr uint32_t input_colour = 0x0000C0;   // dark red
constexpr uint32_t output_colour = 0xFF0000;  // blue

// One frame: the port numbers as headings and a value label under each.
std::array<QLabel*, monitored_port_count> add_port_row(QWidget& window, const char* caption,
                                                       const char* frame_name, int top,
                                                       const char* label_prefix, uint32_t colour) {
    auto* frame = new QGroupBox(caption, &window);
    frame->setObjectName(frame_name);
    place_twips(*frame, 15, top, frame_width, frame_height);
    QPalette palette = frame->palette();
    // Only the value labels get this palette, so the headings and the frame's caption keep their
    // usual colour.
    palette.setColor(QPalette::WindowText, color_from_number(colour));
    std::array<QLabel*, monitored_port_count> values{};
    for (int k = 0; k < monitored_port_count; ++k) {
        // Columns start at 120, 720, 1320 and so on; a label 495 wide leaves a gap of 105.
        const int left = 120 + 600 * k;
        auto* heading = new QLabel(QString::number(k), frame);
        heading->setAlignment(Qt::AlignCenter);
        place_twips(*heading, left, 240, 495, 255);
        auto* value = new QLabel("XX", frame);
        // Object names count from 1 while ports count from 0: port 0's input label is "ip1".
        value->setObjectName(QString("%1%2").arg(label_prefix).arg(k + 1));
        value->setAlignment(Qt::AlignCenter);
        value->setFrameStyle(QFrame::Box | QFrame::Plain);
        value->setPalette(palette);
        place_twips(*value, left, 510, 495, 315);
        values[static_cast<std::size_t>(k)] = value;
    }
    return values;
}

}  // namespace

PortMonitorWindow::PortMonitorWindow(DeviceWindowContext& context)
    : DeviceWindow("port_monitor", "Port Monitor", 6735, 1890),
      context_(context),
      frame_(this, context.machine, [this] { paint_values(); }) {
    inputs_ = add_port_row(*this, "In Ports", "Frame1", 15, "ip", input_colour);
    outputs_ = add_port_row(*this, "Out Port", "Frame2", 945, "op", output_colour);
    // Attached last, when both rows of labels exist, because paint_values() uses their pointers
    // unchecked.
    context_.port_monitor.attach(*this);
}

PortMonitorWindow::~PortMonitorWindow() { unload_if_open(); }

void PortMonitorWindow::show_port_values(const PortMonitorTexts& texts) {
    texts_ = texts;
    frame_.request();
}

void PortMonitorWindow::paint_values() {
    for (std::size_t k = 0; k < inputs_.size(); ++k) {
        inputs_[k]->setText(QString::fromStdString(texts_.input[k]));
        outputs_[k]->setText(QString::fromStdString(texts_.output[k]));
    }
}

void PortMonitorWindow::unload() { context_.port_monitor.detach(*this); }

}  // namespace ondrakite
