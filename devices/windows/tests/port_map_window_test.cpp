// The input and output port maps: their rows, and plugging devices in and out by every
// road while a map is open.
#include <QCheckBox>
#include <QLabel>

#include "devices/windows/device_font.h"
#include "devices/windows/port_map_window.h"
#include "devices/windows/tests/input_device_fixture.h"
#include "platform/units.h"

namespace ondrakite {
namespace {

class PortMaps : public DeviceWindowTest {
protected:
    QCheckBox* box(QWidget* map, int row) {
        return control<QCheckBox>(map, QString("port_%1_select").arg(row).toLatin1());
    }
    // Asks isVisibleTo(map) rather than isVisible(), which would be false for every box as long as
    // the area itself is not shown. All sixteen rows must have a box object, hidden where there is
    // no device to open, because the result is used without a null check.
    std::vector<int> rows_with_boxes(QWidget* map) {
        std::vector<int> rows;
        for (int row = 0; row < 16; ++row)
            if (box(map, row)->isVisibleTo(map)) rows.push_back(row);
        return rows;
    }
    std::vector<int> ticked_rows(QWidget* map) {
        std::vector<int> rows;
        for (int row = 0; row < 16; ++row)
            if (box(map, row)->isChecked()) rows.push_back(row);
        return rows;
    }
    // Counts the maps as well as the devices, so a map with one device open gives 2.
    int open_windows() { return static_cast<int>(area.subWindowList().size()); }
};

TEST_F(PortMaps, RowsShowEveryPortAndTheBoxesOfTheDevicesThatExist) {
    // The output devices of the other ports join the map through their factory entries.
    std::vector<int> output_boxes = {0, 1, 2, 3};
    // These ports get a box only if a window factory is registered for them, so the expected rows
    // follow what is linked into the test program.
    for (int port : {5, 6, 8, 10})
        if (find_device_window_factory(PortSide::output, port)) output_boxes.push_back(port);
    std::sort(output_boxes.begin(), output_boxes.end());

    // The table is held by reference, so the device names are compared with the machine's own
    // entries. Row addresses count up from first_address: output row 10 is $F020 + 10, shown as
    // $F02A.
    struct Case { const char* tag; const char* caption; int width; int height; int32_t first_address;
                  const PortTable& table; std::vector<int> boxes; };
    const Case cases[] = {
        {"In_Port_Map", "Input Port Map", 4140, 5310, 0xF000, machine.input_ports, {0, 1, 2, 7, 8}},
        {"Out_Port_Map", "Output Port Map", 4125, 5295, 0xF020, machine.output_ports, output_boxes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        auto* map = open<PortMapWindow>(c.tag);
        EXPECT_EQ(map->windowTitle(), c.caption);
        EXPECT_EQ(map->size(), QSize(twips_to_pixels(c.width), twips_to_pixels(c.height)));
        EXPECT_EQ(map->parentWidget()->pos(), QPoint(0, 0));
        EXPECT_FALSE(map->parentWidget()->windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_TRUE(map->font().bold());
        EXPECT_EQ(map->current_page(), 1);
        for (int row = 0; row < 16; ++row) {
            EXPECT_EQ(control<QLabel>(map, QString("port%1").arg(row).toLatin1())->text(),
                      "$" + QString::number(c.first_address + row, 16).toUpper());
            EXPECT_EQ(control<QLabel>(map, QString("port%1_device").arg(row).toLatin1())->text().toStdString(),
                      c.table[static_cast<std::size_t>(row)].device_name);
        }
        // The address and device fields carry object names; the plain captions don't, which is how
        // they are told apart here. One caption for each row makes 16.
        QStringList labels;
        for (QLabel* label : map->findChildren<QLabel*>())
            if (label->objectName().isEmpty()) labels << label->text();
        EXPECT_EQ(labels.size(), 16);
        EXPECT_TRUE(labels.contains("Port 0") && labels.contains("Port 15"));
        EXPECT_EQ(rows_with_boxes(map), c.boxes);
        EXPECT_TRUE(ticked_rows(map).empty());
        EXPECT_FALSE(control(map, "Previous_Command")->isEnabled());
        EXPECT_FALSE(control(map, "Next_Command")->isEnabled());
        EXPECT_EQ(control(map, "Previous_Command")->text(), "&Previous");
        EXPECT_EQ(control(map, "Next_Command")->text(), "&Next");
        EXPECT_EQ(control(map, "Dismiss_Command")->text(), "&Dismiss");
    }
    // Both flags are still set because the loop leaves each map open.
    EXPECT_EQ(machine.windows.input_port_map_open, 1);
    EXPECT_EQ(machine.windows.output_port_map_open, 1);
}

TEST_F(PortMaps, OpeningTicksThePluggedDevicesAndOpensNothing) {
    open("switch_8");
    open("Keyboard");
    open("led1_display");
    QWidget* inputs = open("In_Port_Map");
    QWidget* outputs = open("Out_Port_Map");
    EXPECT_EQ(ticked_rows(inputs), (std::vector<int>{0, 8}));
    EXPECT_EQ(ticked_rows(outputs), std::vector<int>{0});
    // Three devices and two maps. Setting the ticks while a map opens must not act like a click,
    // or a device would be opened a second time.
    EXPECT_EQ(open_windows(), 5);
}

TEST_F(PortMaps, EachRowOpensAndClosesItsDevice) {
    struct Case { const char* map; int row; const char* tag; };
    const Case cases[] = {
        {"In_Port_Map", 0, "switch_8"},  {"In_Port_Map", 1, "switch_8A"}, {"In_Port_Map", 2, "big_red"},
        {"In_Port_Map", 7, "calc"},      {"In_Port_Map", 8, "Keyboard"},  {"Out_Port_Map", 0, "led1_display"},
        {"Out_Port_Map", 1, "seg7"},     {"Out_Port_Map", 2, "seg7dec"},  {"Out_Port_Map", 3, "d8segdec"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // Each case opens its own map and closes it at the end, so the window counts start from
        // the map alone.
        QWidget* map = open(c.map);
        const PortTable& table = std::string_view(c.map) == "In_Port_Map" ? machine.input_ports : machine.output_ports;
        box(map, c.row)->click();
        EXPECT_TRUE(is_open(c.tag));
        EXPECT_EQ(table[static_cast<std::size_t>(c.row)].plugged, 1);
        EXPECT_EQ(open_windows(), 2);
        box(map, c.row)->click();
        EXPECT_FALSE(is_open(c.tag));
        EXPECT_EQ(table[static_cast<std::size_t>(c.row)].plugged, 0);
        EXPECT_FALSE(box(map, c.row)->isChecked());
        // The device counts as closed right after the click, but its subwindow leaves the area's
        // list only when pending events have run.
        settle();
        EXPECT_EQ(open_windows(), 1);
        close_box(map);
        settle();
    }
}

TEST_F(PortMaps, TickingTheLedRowPlugsAnUnlitDisplay) {
    QWidget* map = open("Out_Port_Map");
    box(map, 0)->click();
    QWidget* led = find_device_window("led1_display", area);
    ASSERT_NE(led, nullptr);
    for (int bit = 0; bit < 8; ++bit)
        EXPECT_EQ(picture_of(control<QWidget>(led, QString("picture2_%1").arg(bit).toLatin1())), 2010);
    // $F020 is output port 0, the LED row. With the display plugged the write raises no box; the
    // same write after the second click raises exactly one and drops the machine into STEP.
    hooks.write_output_port(0xF020, 1);
    EXPECT_TRUE(dialogs.message_boxes.empty());
    box(map, 0)->click();
    hooks.write_output_port(0xF020, 1);  // unplugged: the device error
    EXPECT_EQ(dialogs.message_boxes.size(), 1u);
    EXPECT_EQ(machine.machine_mode, MachineMode::step);
}

TEST_F(PortMaps, ADeviceClosedByItsCloseBoxClearsItsTick) {
    QWidget* inputs = open("In_Port_Map");
    QWidget* outputs = open("Out_Port_Map");
    box(inputs, 2)->click();
    box(inputs, 7)->click();
    box(outputs, 0)->click();
    // Two maps and the three devices just ticked; the assertion stops the test before a missing
    // window is looked up and closed.
    ASSERT_EQ(open_windows(), 5);
    for (const char* tag : {"big_red", "calc", "led1_display"}) close_box(find_device_window(tag, area));
    settle();
    EXPECT_TRUE(ticked_rows(inputs).empty());
    EXPECT_TRUE(ticked_rows(outputs).empty());
    EXPECT_FALSE(machine.input_plugged(2));
    EXPECT_FALSE(machine.input_plugged(7));
    EXPECT_FALSE(machine.output_plugged(0));
    // Port 7 is checked on the output side too, although the calc was ticked in the input map.
    EXPECT_FALSE(machine.output_plugged(7));
    EXPECT_EQ(open_windows(), 2);  // the maps stay, nothing reopened
}

TEST_F(PortMaps, AWindowOpenedWhileItsMapIsOpenTicksItsRowOnce) {
    const struct { const char* map; int row; const char* tag; } cases[] = {
        {"In_Port_Map", 8, "Keyboard"}, {"In_Port_Map", 7, "calc"}, {"Out_Port_Map", 8, "Terminal"},
        {"Out_Port_Map", 0, "led1_display"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        QWidget* map = open(c.map);
        open(c.tag);  // not through the map: the shell's word or a project
        // The braces make a list of one element holding the row number, so row 0 expects {0} and
        // not an empty list. A tick left on another row would fail here as well.
        EXPECT_EQ(ticked_rows(map), std::vector<int>{c.row});
        EXPECT_EQ(open_windows(), 2);  // the tick opened no second window
        close_box(find_device_window(c.tag, area));
        settle();
        EXPECT_TRUE(ticked_rows(map).empty());
        close_box(map);
        settle();
        EXPECT_EQ(open_windows(), 0);
    }
}

TEST_F(PortMaps, DismissLeavesTheDevicesPluggedAndReopeningRebuildsTheTicks) {
    QWidget* map = open("In_Port_Map");
    box(map, 0)->click();
    box(map, 8)->click();
    // Dismissing closes the map only. Its pointer must not be used after this, which is why the
    // map is opened anew below and assigned again.
    control(map, "Dismiss_Command")->click();
    settle();
    EXPECT_FALSE(is_open("In_Port_Map"));
    EXPECT_EQ(machine.windows.input_port_map_open, 0);
    EXPECT_TRUE(is_open("switch_8") && is_open("Keyboard"));
    EXPECT_TRUE(machine.input_plugged(0) && machine.input_plugged(8));

    // Closed while the map was closed: the map opens unticked for it.
    close_box(find_device_window("Keyboard", area));
    settle();
    map = open("In_Port_Map");
    EXPECT_EQ(ticked_rows(map), std::vector<int>{0});
}

TEST_F(PortMaps, UnloadingEveryWindowLeavesNoFlagAndReopensNothing) {
    QWidget* inputs = open("In_Port_Map");
    QWidget* outputs = open("Out_Port_Map");
    for (int row : {0, 1, 2, 7, 8}) box(inputs, row)->click();
    for (int row : {0, 1, 2, 3}) box(outputs, row)->click();
    // Nine devices, five inputs and four outputs, plus the two maps.
    ASSERT_EQ(open_windows(), 11);
    // The shell's unload-all, the most recently loaded first, maps included at the end.
    QList<QMdiSubWindow*> windows = area.subWindowList(QMdiArea::CreationOrder);
    // The maps were opened first, so in reverse order they close last. Every device therefore
    // closes while its map is still there to be told, the case in which clearing a tick could
    // wrongly reopen a window.
    std::reverse(windows.begin(), windows.end());
    for (QMdiSubWindow* window : windows) window->close();
    settle();
    EXPECT_TRUE(area.subWindowList().isEmpty());
    for (int port = 0; port < 16; ++port) {
        EXPECT_FALSE(machine.input_plugged(port)) << port;
        EXPECT_FALSE(machine.output_plugged(port)) << port;
    }
    EXPECT_EQ(machine.windows.input_port_map_open, 0);
    EXPECT_EQ(machine.windows.output_port_map_open, 0);
    // A device closed after its map has gone tells nobody.
    open("switch_8");
    close_box(find_device_window("switch_8", area));
    settle();
    EXPECT_FALSE(machine.input_plugged(0));
}

TEST_F(PortMaps, RowTextsShowWholeAndLabelsStopBeforeTheAddressField) {
    for (const char* tag : {"In_Port_Map", "Out_Port_Map"}) {
        SCOPED_TRACE(tag);
        QWidget* map = open(tag);
        for (QLabel* label : map->findChildren<QLabel*>()) {
            if (!label->objectName().isEmpty()) continue;
            SCOPED_TRACE(label->text().toStdString());
            // Skips the five characters of "Port ", so "Port 12" gives row 12 and the address
            // field port12.
            const int row = label->text().mid(5).toInt();
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width());
            // QRect::right() is the last column inside the label, so a field starting in the very
            // next one passes: a label at x 10, 50 wide, ends at 59 and the field may start at 60.
            EXPECT_LT(label->geometry().right(), control<QLabel>(map, QString("port%1").arg(row).toLatin1())->x());
        }
        // The framed fields keep their whole text inside the frame, indent included.
        for (int row = 0; row < 16; ++row) {
            for (const QString& name : {QString("port%1").arg(row), QString("port%1_device").arg(row)}) {
                auto* field = control<QLabel>(map, name.toLatin1());
                EXPECT_LE(field->fontMetrics().horizontalAdvance(field->text()), label_text_room(*field, field->font()))
                    << field->text().toStdString();
            }
        }
        close_box(map);
        settle();
    }
}

TEST_F(PortMaps, ATickedDeviceOpensBesideItsRowInsideTheArea) {
    area.show();  // its viewport takes the area's size
    QWidget* map = open("In_Port_Map");
    QWidget* map_frame = map->parentWidget();
    box(map, 0)->click();
    box(map, 1)->click();
    QWidget* first = find_device_window("switch_8", area)->parentWidget();
    QWidget* second = find_device_window("switch_8A", area)->parentWidget();
    // Subwindow frames are placed in the viewport's coordinates, so their geometry can be compared
    // directly with this rectangle and with the map's frame.
    const QRect room(QPoint(0, 0), area.viewport()->size());
    for (QWidget* frame : {first, second}) {
        EXPECT_FALSE(frame->geometry().intersects(map_frame->geometry()));
        EXPECT_TRUE(room.contains(frame->geometry()));
    }
    EXPECT_LT(first->y(), second->y());  // both titles show
    // A map at the area's right edge puts the device at its left.
    map_frame->move(room.width() - map_frame->width(), 0);
    // With the map against the right edge there is no space beyond it, so a device placed on that
    // side would leave the area or cover the map.
    box(map, 8)->click();
    QWidget* keyboard = find_device_window("Keyboard", area)->parentWidget();
    EXPECT_FALSE(keyboard->geometry().intersects(map_frame->geometry()));
    EXPECT_TRUE(room.contains(keyboard->geometry()));
}

}  // namespace
}  // namespace ondrakite
