// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's channel list window filling with N listed channels, sorted
// by users as it opens: the time until every row is in, and the longest
// turn of the event loop meanwhile (what a key press could have waited).
// Usage: orvex_channel_list_bench [N]
#include "events/ChannelListing.h"
#include "shell/ChannelListWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 50000;
    if (count < 1) {
        std::fprintf(stderr, "usage: orvex_channel_list_bench [CHANNELS]\n");
        return 2;
    }
    orvex::ChannelListing listing;
    for (int i = 0; i < count; ++i)
        listing.Add({QStringLiteral("#channel%1").arg(i), (i * 7919) % 5000,
                     QStringLiteral("The topic of channel %1, about this and that").arg(i)});
    listing.End();
    orvex::ChannelListWindow list(listing, {[] {}, [] { return true; }, [](const QString&) {}},
                                  nullptr);
    QElapsedTimer all;
    QElapsedTimer turn;
    qint64 longestTurn = 0;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        longestTurn = std::max(longestTurn, turn.restart());
        if (list.RowsTaken() == count)
            app.quit();
    });
    all.start();
    turn.start();
    ticks.start(0);
    list.Open();
    app.exec();
    std::printf("%d channels: filled in %lld ms, longest turn %lld ms\n", count,
                static_cast<long long>(all.elapsed()), static_cast<long long>(longestTurn));
    return 0;
}
