// How long opening a 1 MB project file of junk takes: the whole opening of a recent file
// (its existence, the character ROM entry, the window sections, the recent-file list) on a
// main window whose window table is empty, so that only the reading is measured. Run by
// hand: build/<kind>/bench/project_open_bench
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <random>

#include "platform/scripted_dialogs.h"
#include "workbench/main_window/main_window.h"
#include "workbench/main_window/window_registry.h"
#include "workbench/main_window/workbench_state.h"
#include "workbench/projects/project_commands.h"

namespace ondrakite {
namespace {

constexpr qsizetype junk_size = 1 << 20;

// Random bytes of every value.
QByteArray random_bytes(std::mt19937& random) {
    QByteArray bytes(junk_size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() & 0xFF);
    return bytes;
}

// INI-shaped junk: a Count far beyond the sections, window sections with names of the
// restore table and of nothing, keys repeated, and lines that are neither.
QByteArray shaped_junk(std::mt19937& random) {
    const char* names[] = {"Terminal", "CPU_Panel", "MDI", "", "seg7", "junk", "Hex_Key_Pad"};
    QByteArray bytes = "[No_of_Menus]\r\nCount=32767\r\n[Character ROM]\r\nname=/no/such/font.cro\r\n";
    for (int n = 1; bytes.size() < junk_size; ++n) {
        bytes += "[Menu " + QByteArray::number(n * 3) + "]\r\nName=" + names[random() % 7] + "\r\nTop= " +
                 QByteArray::number(int(random() % 9000)) + "\r\nTop=1\r\n;" + QByteArray(int(random() % 80), 'x') +
                 "\r\nno equals here\r\n";
    }
    return bytes;
}

// A tiny Count line, then one line of a megabyte.
QByteArray one_long_line(std::mt19937&) { return "[No_of_Menus]\r\nCount=32767\r\n" + QByteArray(junk_size, 'k'); }

void open_junk(benchmark::State& bench, QByteArray (*make)(std::mt19937&)) {
    QTemporaryDir dir;
    for (const char* folder : {"config", "project"}) QDir(dir.path()).mkpath(folder);
    const QString path = dir.path() + "/project/junk.prj";
    std::mt19937 random(15);
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(make(random));
    }
    ScriptedDialogs dialogs;
    WorkbenchState state;
    state.folders = install_folders_of(dir.path());
    state.default_char_rom_path = dir.path() + "/config/default.cro";
    MainWindow window;
    WindowRegistry registry(*window.mdi_area());
    ProjectCommands projects(state, window, registry, [] {});
    for (auto _ : bench) {
        state.current_project = {no_project_open_text, 0, {}};
        projects.open_recent_file(path);
        benchmark::DoNotOptimize(state.current_project.is_open);
    }
    bench.SetBytesProcessed(bench.iterations() * junk_size);
}

void BM_OpenRandomBytes(benchmark::State& bench) { open_junk(bench, random_bytes); }
void BM_OpenShapedJunk(benchmark::State& bench) { open_junk(bench, shaped_junk); }
void BM_OpenOneLongLine(benchmark::State& bench) { open_junk(bench, one_long_line); }
BENCHMARK(BM_OpenRandomBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenShapedJunk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenOneLongLine)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ondrakite

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
