// How long the memory walker takes to refresh and repaint, as it does after every stepped
// instruction, and to jump across memory. Run by hand: build/<kind>/bench/memory_walker_bench
#include <QApplication>
#include <QMdiArea>
#include <QPaintEvent>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <cstdlib>

#include "engine/core/testing/recording_hooks.h"
#include "workbench/memory_walker/memory_walker_window.h"

namespace ondrakite {
namespace {

// Counts the grid's paint events and the pixels they cover.
struct PaintCounter : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
                pixels += static_cast<double>(rect.width()) * rect.height();
        }
        return false;
    }
    double paints = 0;
    double pixels = 0;
};

struct WalkerScene {
    WalkerScene() {
        machine.power_on = 1;
        area.resize(800, 700);
        area.show();
        walker = open_memory_walker(area, machine, hooks);
        walker->parentWidget()->resize(280, 600);
        QApplication::processEvents();
        grid()->viewport()->installEventFilter(&counter);
    }
    QTableView* grid() { return walker->findChild<QTableView*>("map"); }
    void report(benchmark::State& state) {
        const double steps = static_cast<double>(state.iterations());
        state.counters["paints"] = counter.paints / steps;
        state.counters["pixels"] = counter.pixels / steps;
    }

    Machine machine;
    RecordingHooks hooks{machine};
    QMdiArea area;
    MemoryWalkerWindow* walker = nullptr;
    PaintCounter counter;
};

// What the walker sees of one stepped instruction, as the run loop calls it: the instruction
// stores a byte, the marker leaves it (refresh), the marker moves to the next one (refresh),
// the parked machine whitens the grid, and the events that run then paint it.
void BM_RefreshPerStep(benchmark::State& state) {
    WalkerScene scene;
    MemoryCellTable& cells = scene.machine.memory_cells;
    int32_t address = 0x4000;
    int32_t stored = 0;
    for (auto _ : state) {
        cells[0x4018].cell_value = stored;
        stored = (stored + 1) & 0xFF;
        cells[address].pc_marker = 0;
        scene.walker->refresh_memory_views();
        address = address == 0x4010 ? 0x4000 : address + 1;
        cells[address].pc_marker = pc_marker_set;
        scene.walker->refresh_memory_views();
        scene.walker->set_background(walker_white);
        QApplication::processEvents();
        scene.hooks.clear_log();
    }
    scene.report(state);
}
BENCHMARK(BM_RefreshPerStep);

// The whole grid painted again: a jump, a scroll or an uncovered window.
void BM_JumpAcrossMemory(benchmark::State& state) {
    WalkerScene scene;
    bool low = false;
    for (auto _ : state) {
        scene.walker->set_first_visible_row(low ? 0 : 0xF000);
        low = !low;
        QApplication::processEvents();
    }
    scene.report(state);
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
