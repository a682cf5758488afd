// SPDX-License-Identifier: GPL-3.0-or-later
// Resident memory of full desktop scrollbacks: ten tabs, each given N
// message lines in batches as a busy channel would, its scrollback set to N,
// every line written to its view. Usage: orvex_scrollback_bench N [tabs]
#include "conversation/ChatLineFormat.h"
#include "conversation/TabList.h"
#include "conversation/views/TabSet.h"
#include "tests/support/TestTabOwner.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace {

// Takes the field name with its colon, since the text after the prefix is parsed as the number:
// "VmRSS:   51200 kB" gives 51200 / 1024 = 50 MiB. Returns -1 when the status file can't be opened
// or has no such field.
double RssMiB(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').front().toDouble() / 1024;
    return -1;
}

bool AllWritten(const orvex::TabSet& tabs, std::uint32_t count) {
    for (std::uint32_t i = 0; i < count; ++i)
        if (tabs.PaneAt(i).view.unwritten > 0)
            return false;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Must come before the QApplication is built, which picks its platform plugin then. It
    // replaces any value set by the caller.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int lines = argc > 1 ? std::atoi(argv[1]) : 5000;
    const int tabCount = argc > 2 ? std::atoi(argv[2]) : 10;
    // atoi gives 0 for text that is not a number, so such arguments end here too.
    if (lines < 1 || tabCount < 1 || tabCount > static_cast<int>(orvex::MaxTabs)) {
        std::fprintf(stderr, "usage: orvex_scrollback_bench LINES [TABS 1..10]\n");
        return 2;
    }
    orvex::InitializeHtmlViewClass();
    // The other form of FormatMessageLine puts a second <br> between nick and text, which would
    // spread each message over two lines.
    orvex::UseOneLineForm(true);
    orvex::test::TestTabOwner owner;
    owner.resize(1000, 700);
    owner.show();
    orvex::TabList list;
    orvex::TabSet tabs(owner, list);
    tabs.SetScrollback(static_cast<std::uint32_t>(lines));
    for (int t = 0; t < tabCount; ++t)
        list.Open(QStringLiteral("#channel%1").arg(t));
    list.SwitchTo(0);
    QCoreApplication::processEvents();
    // Read once the tabs exist and their pending events have run, so that the difference from the
    // final figure comes from the lines and not from the empty tabs.
    const double before = RssMiB("VmRSS:");

    QElapsedTimer clock;
    clock.start();
    constexpr int kBatch = 50;
    // Every tab gets the same range before the next begins; with 120 lines the rounds start at 0,
    // 50 and 100, and the last stops at 119.
    for (int first = 0; first < lines; first += kBatch) {
        list.BeginBatch();
        for (int t = 0; t < tabCount; ++t)
            for (int i = first; i < std::min(first + kBatch, lines); ++i)
                list.AppendLine(
                    list.NameAt(static_cast<std::uint32_t>(t)),
                    orvex::FormatMessageLine(
                        QStringLiteral("speaker%1").arg(i % 40),
                        QStringLiteral("line %1 of a channel that talks a lot, with some words "
                                       "https://example.org/%1 in it")
                            .arg(i)));
        list.EndBatch();
        list.ShowWaitingLines();
        QCoreApplication::processEvents();
    }
    // Ten minutes at most. On expiry the figures are still printed, so a short line count is the
    // sign of an unfinished fill.
    QDeadlineTimer deadline(600000);
    while (!AllWritten(tabs, list.Count()) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const double seconds = clock.elapsed() / 1000.0;
    int shown = 0;
    // A QTextDocument has one block even when empty, so that one is taken off.
    for (std::uint32_t i = 0; i < list.Count(); ++i)
        shown += tabs.PaneAt(i).view.window->document()->blockCount() - 1;
    std::printf("tabs: %d\nlines per tab: %d\nlines in the views: %d\n", tabCount, lines, shown);
    qsizetype chars = 0;
    // Counts UTF-16 units, not bytes.
    for (std::uint32_t i = 0; i < list.Count(); ++i)
        for (const QString& l : tabs.PaneAt(i).view.shownLines)
            chars += l.size();
    std::printf("characters of the kept fragments: %lld\n", static_cast<long long>(chars));
    std::printf("seconds to fill: %.2f\n", seconds);
    std::printf("VmRSS with empty tabs: %.1f MiB\nVmRSS full: %.1f MiB\npeak (VmHWM): %.1f MiB\n",
                before, RssMiB("VmRSS:"), RssMiB("VmHWM:"));
    return 0;
}
