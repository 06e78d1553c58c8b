// Runs a counting loop in RUN at clock 0 with the switch panel, display panel, register
// display and 8-LED display open (offscreen) and prints the instructions per second and the longest gap
// between two event-loop passes.
//
//   panels_bench [SECONDS]
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "devices/core/port_tables.h"
#include "devices/windows/device_window_context.h"
#include "devices/windows/device_window_factory.h"
#include "engine/panels/display_panel.h"
#include "engine/panels/panel_context.h"
#include "engine/panels/qt_engine_hooks.h"
#include "engine/panels/register_display.h"
#include "engine/panels/switch_panel.h"

using namespace ondrakite;

namespace {

// $4100: X counts 65,536 times round A's 256, then the loop starts again.
constexpr int counting_loop[] = {
    0xA0, 0x00, 0x00,  // BLDX #$0000
    0x90, 0x00,        // LDA  #$00
    0x80,              // INCA
    0xD6, 0x41, 0x05,  // JNZ  $4105
    0x82,              // INCX
    0xD6, 0x41, 0x05,  // JNZ  $4105
    0xC1, 0x41, 0x00,  // JMP  $4100
};

void click(QWidget* form, const QString& name) {
    form->findChild<QAbstractButton*>(name)->click();
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 3.0;

    Machine machine;
    init_input_port_table(machine.input_ports);
    init_output_port_table(machine.output_ports);
    init_primary_input_devices(machine.primary_input_devices);
    QtEngineHooks hooks(machine);
    QMdiArea area;
    area.resize(1024, 768);
    area.show();
    PanelContext context(machine, hooks, area);

    SwitchPanel* panel = open_switch_panel(context);
    RegisterDisplay* registers = open_register_display(context);
    registers->parentWidget()->move(520, 0);
    DeviceWindowContext devices{machine, hooks.output_ports(), hooks.port_monitor(), hooks.input_ports(), hooks};
    open_device_window("led1_display", devices, area, 0, 4200);
    click(panel, "Power_Switch");
    int32_t address = 0x4100;
    for (int byte : counting_loop) machine.memory_cells[address++].cell_value = byte;
    click(panel, "address_switch_14");
    click(panel, "address_switch_8");

    QElapsedTimer clock;
    QTimer::singleShot(static_cast<int>(seconds * 1000), [&] { click(panel, "Reset_Switch"); });
    hooks.reset_pump_statistics();
    const uint64_t first_count = machine.instructions_executed;
    clock.start();
    click(panel, "Run_Switch");
    const double elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    const auto count = static_cast<long long>(machine.instructions_executed - first_count);

    const auto& statistics = hooks.pump_statistics();
    std::printf("instructions %lld\nseconds %.3f\nmips %.2f\nevent passes %lld\n"
                "longest gap ms %.3f\ngaps over 20 ms %lld\n",
                count, elapsed, static_cast<double>(count) / elapsed / 1e6,
                static_cast<long long>(statistics.passes),
                static_cast<double>(statistics.longest_gap.count()) / 1e6,
                static_cast<long long>(statistics.gaps_over_20ms));
    area.closeAllSubWindows();  // the windows unplug while the seam still exists
    return 0;
}
