/*
 * Drives the output display windows and the port monitor through the real dispatcher and reads
 * back what they show. A write goes to the dispatcher, which passes it to the window plugged at
 * that port; the tests call flush_frame before they look, then read picture ids from the picture
 * boxes or texts from the labels. Windows, dispatcher and monitor share one Machine, whose plug
 * flags follow the opening and closing of the windows. Message boxes land in recording hooks, so a
 * device error can be counted.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "devices/core/output_port_dispatcher.h"
#include "devices/core/port_monitor.h"
#include "devices/core/port_tables.h"
#include "devices/windows/device_window_context.h"
#include "devices/windows/device_window_factory.h"
#include "devices/windows/led_display_window.h"
#include "devices/windows/port_monitor_window.h"
#include "devices/windows/segment_display_window.h"
#include "engine/core/testing/recording_hooks.h"
#include "engine/panels/picture_box.h"
#include "engine/panels/qt_engine_hooks.h"
#include "platform/units.h"

namespace ondrakite {
namespace {

// The dispatcher reports to the recording hooks, while the windows get their sinks and input plugs
// from the Qt seam in the context. Member order matters: machine comes first because the others
// are built on it, and area comes last so that it is destroyed before the context its windows were
// opened with.
class DeviceWindows : public ::testing::Test {
protected:
    // The port table must be built before the first write. Zeroing the 64 cells $F000 to $F03F
    // gives the monitor test its opening "$00" texts.
    DeviceWindows() : hooks(machine), dispatcher(machine, hooks), monitor(machine) {
        init_output_port_table(machine.output_ports);
        machine.power_on = 1;
        machine.machine_mode = MachineMode::step;
        for (int32_t address = 0xF000; address <= 0xF03F; ++address) machine.memory_cells[address].cell_value = 0;
    }
    // Closing goes through every factory tag, open or not, since closing an absent window just
    // returns false. The deferred deletes are then run by hand, because no event loop is running
    // here and the windows must go while context and machine still exist.
    ~DeviceWindows() override {
        for (const DeviceWindowFactory& factory : device_window_factories()) close_device_window(factory.tag, area);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Gives nullptr both when nothing was opened and when the window is of another class. A tag
    // that is already open gives the existing window, which later tests use to fetch a window
    // again.
    template <typename Window>
    Window* open(std::string_view tag) {
        return dynamic_cast<Window*>(open_device_window(tag, context, area));
    }
    // A missing box fails the test but gives -1 instead of a crash, so the remaining checks still
    // run.
    static int picture_of(QWidget* window, const QString& name) {
        auto* box = window->findChild<PictureBox*>(name);
        EXPECT_NE(box, nullptr) << name.toStdString();
        return box ? box->picture_id() : -1;
    }
    void write(int port, int32_t value) { dispatcher.write_output_port(output_port_base + port, value); }

    Machine machine;
    RecordingHooks hooks;
    OutputPortDispatcher dispatcher;
    PortMonitor monitor;
    QtEngineHooks seam{machine};  // the sink slots and the input plugs
    DeviceWindowContext context{machine, dispatcher, monitor, seam.input_ports(), seam};
    QMdiArea area;
};

TEST_F(DeviceWindows, LedLampsShowTheValueBit7AtTheLeft) {
    auto* led = open<LedDisplayWindow>("led1_display");
    ASSERT_NE(led, nullptr);
    EXPECT_EQ(led->objectName(), "led1_display");
    EXPECT_EQ(led->windowTitle(), "8-LEDs");
    EXPECT_EQ(led->size(), QSize(twips_to_pixels(4050), twips_to_pixels(540)));
    EXPECT_TRUE(machine.output_plugged(0));
    // Picture 2010 is an unlit lamp and 2000 a lit one.
    for (int bit = 0; bit < 8; ++bit) EXPECT_EQ(picture_of(led, QString("picture2_%1").arg(bit)), 2010);
    for (int bit = 0; bit < 7; ++bit) {
        EXPECT_LT(led->findChild<QWidget*>(QString("picture2_%1").arg(bit + 1))->x(),
                  led->findChild<QWidget*>(QString("picture2_%1").arg(bit))->x());
    }
    // At or past the window's right edge, so this lamp is outside the visible area.
    EXPECT_GE(led->findChild<QWidget*>("on_led")->x(), led->width());

    write(0, 0xA5);
    led->flush_frame();
    // $A5 is 1010 0101, so bits 0, 2, 5 and 7 are lit. The array is indexed by bit number and so
    // reads in the opposite order to the lamps on screen.
    const int expected[8] = {2000, 2010, 2000, 2010, 2010, 2000, 2010, 2000};  // bits 0 to 7
    for (int bit = 0; bit < 8; ++bit)
        EXPECT_EQ(picture_of(led, QString("picture2_%1").arg(bit)), expected[bit]) << bit;
    EXPECT_TRUE(hooks.message_boxes.empty());

    // Power-off blanking, and a marker value showing only its low bits (257: lamp 0).
    dispatcher.output_led_display(0);
    led->flush_frame();
    for (int bit = 0; bit < 8; ++bit) EXPECT_EQ(picture_of(led, QString("picture2_%1").arg(bit)), 2010);
    write(0, 257);
    led->flush_frame();
    EXPECT_EQ(picture_of(led, "picture2_0"), 2000);
    EXPECT_EQ(picture_of(led, "picture2_1"), 2010);
}

TEST_F(DeviceWindows, ClosingUnplugsAndReopeningStartsUnlit) {
    auto* led = open<LedDisplayWindow>("led1_display");
    write(0, 0xFF);
    // The plug flag and the lookup change at once, before the deferred delete below has run; a
    // second close finds nothing and returns false.
    ASSERT_TRUE(close_device_window("led1_display", area));
    EXPECT_FALSE(machine.output_plugged(0));
    EXPECT_EQ(find_device_window("led1_display", area), nullptr);
    EXPECT_FALSE(close_device_window("led1_display", area));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    write(0, 0x0F);  // no window: the device error, STEP
    EXPECT_EQ(hooks.message_boxes.size(), 1u);
    EXPECT_EQ(machine.machine_mode, MachineMode::step);

    // The $0F written while no window was open is not picked up on opening: all lamps start unlit.
    led = open<LedDisplayWindow>("led1_display");
    led->flush_frame();
    for (int bit = 0; bit < 8; ++bit) EXPECT_EQ(picture_of(led, QString("picture2_%1").arg(bit)), 2010);
    EXPECT_EQ(open_device_window("led1_display", context, area), led);  // opened once
    EXPECT_EQ(area.subWindowList().size(), 1);
}

TEST_F(DeviceWindows, SegmentDisplaysPerValue) {
    struct Case { const char* tag; int port; int32_t value; int32_t d1; int32_t d2; };
    // For port 1 the picture is 8000 plus the low seven bits: $FF gives 8127, and $80 gives 8000.
    // For ports 2 and 3 a digit 0 is picture 100 and a digit n from 1 to 15 is 101 + n, so $1F
    // shows F as 116 and $3C shows 104 and 113. Marker 257 shows as digit 1, picture 102, while
    // 256 blanks both digits with 117.
    const Case cases[] = {
        {"seg7", 1, 0xFF, 8127, 0},  {"seg7", 1, 0x80, 8000, 0},   {"seg7", 1, 0x06, 8006, 0},
        {"seg7dec", 2, 0x1F, 116, 0}, {"seg7dec", 2, 0x10, 100, 0}, {"seg7dec", 2, 257, 102, 0},
        {"d8segdec", 3, 0x3C, 104, 113}, {"d8segdec", 3, 256, 117, 117}, {"d8segdec", 3, 0x01, 100, 102},
    };
    // Windows stay open from case to case, so a repeated tag gives the same window and each write
    // must replace the picture of the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " " + std::to_string(c.value));
        auto* window = open<SegmentDisplayWindow>(c.tag);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(machine.output_plugged(c.port));
        write(c.port, c.value);
        window->flush_frame();
        EXPECT_EQ(picture_of(window, "D1"), c.d1);
        // A d2 of 0 marks a single-digit window, which must have no D2 box at all.
        if (c.d2 != 0) {
            EXPECT_EQ(picture_of(window, "D2"), c.d2);
        } else {
            EXPECT_EQ(window->findChild<PictureBox*>("D2"), nullptr);
        }
    }
    EXPECT_TRUE(hooks.message_boxes.empty());
}

TEST_F(DeviceWindows, SegmentWindowsOpenBlankAndBlankAtPowerOff) {
    struct Case { const char* tag; const char* caption; int width; int height; int digits; };
    for (const Case& c : {Case{"seg7", "7Seg", 1680, 1545, 1}, Case{"seg7dec", "Dec", 1680, 1560, 1},
                          Case{"d8segdec", "Dual", 1680, 1560, 2}}) {
        SCOPED_TRACE(c.tag);
        auto* window = open<SegmentDisplayWindow>(c.tag);
        EXPECT_EQ(window->objectName(), c.tag);
        EXPECT_EQ(window->windowTitle(), c.caption);
        EXPECT_EQ(window->size(), QSize(twips_to_pixels(c.width), twips_to_pixels(c.height)));
        // 117 is the blank picture, and the seven-segment window opens with it too, although its
        // own values start at 8000.
        EXPECT_EQ(picture_of(window, "D1"), 117);
        if (c.digits == 2) {
            EXPECT_EQ(picture_of(window, "D2"), 117);
        }
    }
    write(1, 0xFF);
    write(3, 0x42);
    // The arguments are port, digit from 1, and picture. These calls follow the writes, so their
    // pictures are the ones left at the flush. Port 1 is blanked with 8000, its picture for no
    // segment, and port 3 with 117.
    dispatcher.show_segment_digit(1, 1, 8000);
    dispatcher.show_segment_digit(3, 1, 117);
    dispatcher.show_segment_digit(3, 2, 117);
    auto* seg7 = open<SegmentDisplayWindow>("seg7");
    auto* dual = open<SegmentDisplayWindow>("d8segdec");
    seg7->flush_frame();
    dual->flush_frame();
    EXPECT_EQ(picture_of(seg7, "D1"), 8000);
    EXPECT_EQ(picture_of(dual, "D1"), 117);
    EXPECT_EQ(picture_of(dual, "D2"), 117);
}

TEST_F(DeviceWindows, PortMonitorTexts) {
    auto* window = open<PortMonitorWindow>("port_monitor");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Port Monitor");
    // Open is flagged as -1 and closed as 0, which the end of the test checks.
    EXPECT_EQ(machine.windows.port_monitor_open, -1);
    EXPECT_EQ(window->findChild<QGroupBox*>("Frame1")->title(), "In Ports");
    EXPECT_EQ(window->findChild<QGroupBox*>("Frame2")->title(), "Out Port");
    auto label = [&](const char* name) { return window->findChild<QLabel*>(name); };
    window->flush_frame();
    // Labels count from 1 and ports from 0: ip4 shows $F003 and op11 shows $F02A.
    for (int k = 1; k <= 11; ++k) {
        EXPECT_EQ(label(qPrintable(QString("ip%1").arg(k)))->text(), "$00");
        EXPECT_EQ(label(qPrintable(QString("op%1").arg(k)))->text(), "$00");
    }
    EXPECT_EQ(label("ip1")->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    EXPECT_EQ(label("op1")->palette().color(QPalette::WindowText), QColor(0, 0, 255));

    machine.memory_cells[0xF003].cell_value = 0x33;
    machine.memory_cells[0xF02A].cell_value = 256;
    write(0, 0xA5);  // no LED window: the value still shows
    // The two cells were set directly, which notifies nobody, so the monitor has to be told to
    // look again.
    monitor.refresh();
    window->flush_frame();
    EXPECT_EQ(label("op1")->text(), "$A5");
    EXPECT_EQ(label("ip4")->text(), "$33");
    // 256 is 100 in hexadecimal, and a value of three digits shows without the dollar sign.
    EXPECT_EQ(label("op11")->text(), "100");

    // The cells keep their values here; with the power off the monitor shows $XX whatever they
    // hold.
    machine.power_on = 0;
    monitor.refresh();
    window->flush_frame();
    for (int k = 1; k <= 11; ++k) {
        EXPECT_EQ(label(qPrintable(QString("ip%1").arg(k)))->text(), "$XX");
        EXPECT_EQ(label(qPrintable(QString("op%1").arg(k)))->text(), "$XX");
    }

    close_device_window("port_monitor", area);
    EXPECT_EQ(machine.windows.port_monitor_open, 0);
}

TEST_F(DeviceWindows, FactoriesByTag) {
    for (const char* tag : {"led1_display", "seg7", "seg7dec", "d8segdec", "port_monitor"}) {
        SCOPED_TRACE(tag);
        ASSERT_NE(find_device_window_factory(tag), nullptr);
        // The position is given in twips: at 15 twips to a pixel, 300 and 150 put the frame at
        // (20, 10).
        DeviceWindow* window = open_device_window(tag, context, area, 300, 150);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->objectName(), tag);
        auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->pos(), QPoint(20, 10));
        EXPECT_FALSE(frame->windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_FALSE(frame->windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_EQ(find_device_window(tag, area), window);
    }
    // Tags are matched with their case, and an unknown tag opens nothing.
    EXPECT_EQ(find_device_window_factory("Led1_Display"), nullptr);
    EXPECT_EQ(open_device_window("nothing", context, area), nullptr);
}

}  // namespace
}  // namespace ondrakite
