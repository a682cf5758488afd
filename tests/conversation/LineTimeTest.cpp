// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversation/LineTime.h"

#include <gtest/gtest.h>

#include <ctime>

namespace orvex::test {
namespace {

// The zone of the test, whatever the machine's, and the machine's again after.
class LocalZone {
public:
    explicit LocalZone(const char* zone)
        : old_(qgetenv("TZ")), had_(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    ~LocalZone() {
        if (had_)
            qputenv("TZ", old_);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray old_;
    bool had_;
};

QTime ShownFor(const char* utc) {
    const LineTimeScope scope(QDateTime::fromString(QString::fromLatin1(utc), Qt::ISODateWithMs));
    return LineTimeOfDay();
}

// Each instant in the local time of its own moment, across the edges of
// daylight saving time, of the minute and of the day; and the time of now.
TEST(LineTimeTest, StampsAreShownInTheLocalTimeOfTheirMoment) {
    {
        const LocalZone berlin("Europe/Berlin");
        const std::pair<const char*, QTime> rows[] = {
            {"2026-03-29T00:59:59.500Z", QTime(1, 59, 59, 500)},
            {"2026-03-29T01:00:00.000Z", QTime(3, 0, 0)},
            {"2026-10-25T00:59:59.000Z", QTime(2, 59, 59)},
            {"2026-10-25T01:00:00.000Z", QTime(2, 0, 0)},
            {"2026-12-18T23:30:00.000Z", QTime(0, 30, 0)},
            {"1969-12-31T23:59:30.000Z", QTime(0, 59, 30)},
            {"2026-12-18T23:30:00.000Z", QTime(0, 30, 0)},
        };
        for (const auto& [utc, local] : rows)
            EXPECT_EQ(ShownFor(utc), local) << utc;
    }
    {
        const LocalZone tokyo("Asia/Tokyo");
        EXPECT_EQ(ShownFor("2026-07-01T12:00:00.000Z"), QTime(21, 0, 0)) << "another zone";
    }
    const QTime before = QTime::currentTime();
    const int apart = (before.msecsTo(LineTimeOfDay()) + 86'400'000) % 86'400'000;
    EXPECT_LE(apart, 30'000) << "without a stamp, the local time now";
}

} // namespace
} // namespace orvex::test
