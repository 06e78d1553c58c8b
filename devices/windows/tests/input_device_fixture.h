#pragma once
// Device windows on the real Qt seam: the port tables built, the power on and the ports
// cleared as power on leaves them, sounds recorded and beeps counted.
#include <QMdiSubWindow>
#include <QPushButton>

#include "devices/windows/testing/device_context_fixture.h"
#include "engine/core/memory_bus.h"

namespace ondrakite {

class DeviceWindowTest : public DeviceContextTest {
protected:
    DeviceWindowTest() {
        machine.power_on = 1;
        machine.machine_mode = MachineMode::reset;
        clear_port_cells();
    }

    // Its close box.
    void close_box(QWidget* window) {
        ASSERT_NE(window, nullptr);
        window->parentWidget()->close();
    }
    bool is_open(std::string_view tag) { return find_device_window(tag, area) != nullptr; }
    QPushButton* key(QWidget* window, const QString& caption) {
        for (QPushButton* button : window->findChildren<QPushButton*>())
            if (button->text() == caption) return button;
        ADD_FAILURE() << "no key " << caption.toStdString();
        return nullptr;
    }
    static QColor text_colour(QWidget* widget) { return widget->palette().color(QPalette::ButtonText); }
    int32_t cell(int32_t address) const { return machine.memory_cells[address].cell_value; }
    // A processor read of the address, as LDA does it.
    int32_t processor_read(int32_t address) {
        machine.cpu.address_register = address;
        read_memory(machine, hooks, BusMode::via_address_register);
        return machine.cpu.memory_data_register;
    }
    int clicks() const { return static_cast<int>(sounds.played.size()); }
};

}  // namespace ondrakite
