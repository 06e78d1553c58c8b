// How long the help window takes to show each topic of the shipped help file, laid out and
// painted (offscreen). Run by hand from the repository root:
// build/<kind>/bench/help_viewer_bench [--benchmark_filter=instruction]
#include <QApplication>
#include <QTextBrowser>
#include <benchmark/benchmark.h>

#include "workbench/help/help_viewer.h"

namespace ondrakite {
namespace {

HelpViewer& viewer() {
    static HelpViewer* shown = [] {
        auto* window = new HelpViewer;
        window->open_help_file(ONDRAKITE_SOURCE_DIR "/data/help/zelko.hlp");
        window->show();
        QApplication::processEvents();
        return window;
    }();
    return *shown;
}

// Each iteration shows another topic first, so the one measured is laid out afresh.
void show_topic(benchmark::State& bench, int topic) {
    HelpViewer& help = viewer();
    const int other = topic == 0 ? 1 : 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        help.show_topic(other);
        QApplication::processEvents();
        bench.ResumeTiming();
        help.show_topic(topic);
        help.findChild<QTextBrowser*>("topic_text")->repaint();
        QApplication::processEvents();
    }
}

}  // namespace
}  // namespace ondrakite

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto& topics = ondrakite::viewer().help().topics;
    for (int t = 0; t < topics.size(); ++t)
        benchmark::RegisterBenchmark(("BM_ShowTopic/" + topics[t].title).toStdString().c_str(),
                                     ondrakite::show_topic, t)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
