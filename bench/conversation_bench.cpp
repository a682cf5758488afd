// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of one chat line landing in a view, over the view's 200-line clearing
// cycle, and what a view holds after a long run.
#include "conversation/ChatLineFormat.h"
#include "conversation/views/ChatView.h"
#include "platform/html/HtmlView.h"

#include <QApplication>
#include <QTextDocument>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace orvex {
namespace {

struct Fixture {
    explicit Fixture(bool shown) {
        parent.resize(240, 320);
        CreateChatView(view, &parent, QRect(0, 19, 240, 277));
        ResetChatView(view);
        if (shown) {
            parent.show();
            view.window->show();
        }
    }
    QWidget parent;
    ChatView view;
};

QString Line(std::int64_t i) {
    return FormatMessageLine(
        QStringLiteral("alice"),
        QStringLiteral("message number %1 with a few words & <markup>").arg(i));
}

void BM_AppendToShownView(benchmark::State& state) {
    Fixture fixture(true);
    std::int64_t i = 0;
    for (auto _ : state) {
        AppendHtml(fixture.view, Line(i++));
        fixture.view.window->ScrollToEnd();
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(i);
}
BENCHMARK(BM_AppendToShownView)->Iterations(2000);

// Lines arriving as batches of range(0) into the shown view, painted after
// each batch as the event loop would.
void BM_BatchToShownView(benchmark::State& state) {
    Fixture fixture(true);
    std::int64_t i = 0;
    for (auto _ : state) {
        HoldChatView(fixture.view);
        for (std::int64_t k = 0; k < state.range(0); ++k)
            AppendHtml(fixture.view, Line(i++));
        ReleaseChatView(fixture.view);
        fixture.view.window->ScrollToEnd();
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(i);
}
BENCHMARK(BM_BatchToShownView)->Arg(10)->Arg(100)->Arg(1000)->Iterations(200);

// The same without painting and scrolling: the document and its layout alone.
void BM_AppendOnlyShown(benchmark::State& state) {
    Fixture fixture(true);
    std::int64_t i = 0;
    for (auto _ : state)
        AppendHtml(fixture.view, Line(i++));
    state.SetItemsProcessed(i);
}
BENCHMARK(BM_AppendOnlyShown)->Iterations(2000);

// Building the fragment, for comparison.
void BM_FormatOnly(benchmark::State& state) {
    std::int64_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(Line(i++));
}
BENCHMARK(BM_FormatOnly)->Iterations(2000);

void BM_AppendToHiddenView(benchmark::State& state) {
    Fixture fixture(false);
    std::int64_t i = 0;
    for (auto _ : state)
        AppendHtml(fixture.view, Line(i++));
    state.SetItemsProcessed(i);
}
BENCHMARK(BM_AppendToHiddenView)->Iterations(2000);

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

// The automatic clear must keep a view flat however long it runs.
void BM_ViewSizeOverLongRun(benchmark::State& state) {
    for (auto _ : state) {
        Fixture fixture(false);
        for (std::int64_t i = 0; i < 1000; ++i)
            AppendHtml(fixture.view, Line(i));
        const int charsEarly = fixture.view.window->document()->characterCount();
        const long rssEarly = ResidentKilobytes();
        for (std::int64_t i = 1000; i < 100000; ++i)
            AppendHtml(fixture.view, Line(i));
        state.counters["chars_at_1k"] = charsEarly;
        state.counters["chars_at_100k"] = fixture.view.window->document()->characterCount();
        state.counters["rss_kb_at_1k"] = static_cast<double>(rssEarly);
        state.counters["rss_kb_at_100k"] = static_cast<double>(ResidentKilobytes());
    }
}
BENCHMARK(BM_ViewSizeOverLongRun)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orvex

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    orvex::InitializeHtmlViewClass();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
