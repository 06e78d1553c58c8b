#pragma once
// The device windows' context with the install folders in a temporary root, the tape's
// pauses at 0 and a recorded memory walker.
#include <QDir>
#include <QFile>

#include "devices/windows/testing/device_context_fixture.h"
#include "engine/core/memory_bus.h"

namespace ondrakite {

class RecordingMemoryViews : public MemoryViewsSink {
public:
    explicit RecordingMemoryViews(const Machine& machine) : machine_(machine) {}
    void refresh_memory_views() override {
        busy_cells.push_back({machine_.memory_cells[0xF005].cell_value, machine_.memory_cells[0xF006].cell_value});
    }
    void set_background(int32_t) override {}
    std::vector<std::pair<int32_t, int32_t>> busy_cells;  // $F005, $F006 at each refresh

private:
    const Machine& machine_;
};

class DeviceTest : public DeviceContextTest {
protected:
    DeviceTest() : memory_views(machine) {
        for (const char* folder : {"config", "sound", "video", "data"}) QDir(root.path()).mkpath(folder);
        devices.folders = {folder("config"), folder("sound"), folder("video"), folder("data")};
        devices.tape_pause_percent = 0;
        hooks.memory_views.set(&memory_views);
        machine.windows.memory_walker_open = -1;
    }
    ~DeviceTest() override {
        // The windows unload while the recorded memory walker is still set.
        area.closeAllSubWindows();
        settle();
        hooks.memory_views.clear();
    }

    QString folder(const char* name) const { return root.path() + "/" + name; }
    void write_file(const QString& path, const QByteArray& bytes) const {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
    }
    // A processor store through the memory bus (RAM, or a port through the dispatcher).
    void store(int32_t address, int32_t value) {
        machine.cpu.address_register = address;
        write_memory(machine, hooks, BusMode::via_address_register, value);
    }
    // Powered on and running, without a front panel (a processor store runs in RUN).
    void power_on_bare() {
        machine.power_on = 1;
        machine.machine_mode = MachineMode::run;
        clear_port_cells();
    }

    QTemporaryDir root;
    RecordingMemoryViews memory_views;
};

}  // namespace ondrakite
