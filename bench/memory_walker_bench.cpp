// How long the memory walker takes to refresh and repaint, as it does after every stepped
// instruction, and to jump across memory. Run by hand: build/<kind>/bench/memory_walker_bench
#include <QApplication>
#include <QMdiArea>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <cstdlib>

#include "engine/core/testing/recording_hooks.h"
#include "workbench/memory_walker_window.h"

namespace ondrakite {
namespace {

struct WalkerScene {
    WalkerScene() {
        area.resize(800, 700);
        area.show();
        walker = open_memory_walker(area, machine, hooks);
        walker->parentWidget()->resize(280, 600);
        QApplication::processEvents();
    }
    void repaint() { walker->findChild<QTableView*>("map")->viewport()->repaint(); }

    Machine machine;
    RecordingHooks hooks{machine};
    QMdiArea area;
    MemoryWalkerWindow* walker = nullptr;
};

void BM_RefreshPerStep(benchmark::State& state) {
    WalkerScene scene;
    int32_t address = 0x4000;
    for (auto _ : state) {
        // The marker moves to the next instruction, as the run loop does when stepping.
        scene.machine.memory_cells[address].pc_marker = 0;
        address = address == 0x4010 ? 0x4000 : address + 1;
        scene.machine.memory_cells[address].pc_marker = pc_marker_set;
        scene.walker->refresh_memory_views();
        scene.repaint();
        scene.hooks.clear_log();
    }
}
BENCHMARK(BM_RefreshPerStep);

void BM_JumpAcrossMemory(benchmark::State& state) {
    WalkerScene scene;
    bool low = false;
    for (auto _ : state) {
        scene.walker->set_first_visible_row(low ? 0 : 0xF000);
        low = !low;
        scene.repaint();
    }
}
BENCHMARK(BM_JumpAcrossMemory);

}  // namespace
}  // namespace ondrakite

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
