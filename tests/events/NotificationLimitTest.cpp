// SPDX-License-Identifier: GPL-3.0-or-later
// How many desktop notices go out, on a clock the test moves.
#include "events/NotificationLimit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvex {

// Found by the failure messages through the type's namespace.
void PrintTo(const NotificationLimit::Held& held, std::ostream* out) {
    *out << held.tab.toStdString() << " x" << held.count << " \"" << held.firstText.toStdString()
         << '"';
}

namespace {

using namespace std::chrono_literals;
using Held = NotificationLimit::Held;

class NotificationLimitTest : public testing::Test {
protected:
    void SetUp() override {
        limit.SetClock([this] { return now; });
    }

    // How many of `count` lines of `tab` went out at once.
    int Admitted(const QString& tab, int count, NotifyKind kind = NotifyKind::Line) {
        int shown = 0;
        for (int i = 0; i < count; ++i)
            shown += limit.Admit(tab, tab + ": line " + QString::number(i), kind) ? 1 : 0;
        return shown;
    }

    NotificationLimit::Clock::time_point now{};
    NotificationLimit limit;
};

// A tab has one notice in 30 s; what comes meanwhile is said once after.
TEST_F(NotificationLimitTest, ATabHasOneNoticeIn30SecondsAndThenItsSummary) {
    EXPECT_EQ(Admitted("#chan", 1000), 1);
    EXPECT_EQ(limit.NextDue(), 30000ms);
    now += 29999ms;
    EXPECT_EQ(limit.TakeDue(), std::vector<Held>{});
    EXPECT_EQ(limit.NextDue(), 1ms);
    now += 1ms;
    EXPECT_EQ(limit.TakeDue(), (std::vector<Held>{{"#chan", 999, "#chan: line 1"}}));
    EXPECT_EQ(limit.NextDue(), std::nullopt) << "nothing held";
    EXPECT_EQ(Admitted("#chan", 1), 0) << "the summary was the tab's notice";
    now += 30s;
    EXPECT_EQ(limit.TakeDue(), (std::vector<Held>{{"#chan", 1, "#chan: line 0"}}))
        << "one line held is itself";
    now += 30s;
    EXPECT_EQ(Admitted("#chan", 1), 1) << "a quiet tab is notified at once";
}

// Four a minute in all: the fifth tab waits until the first notice is a
// minute old, and the rest come as the minute frees room, oldest first.
TEST_F(NotificationLimitTest, FourAMinuteInAll) {
    for (const char* tab : {"a", "b", "c", "d"}) {
        EXPECT_EQ(Admitted(tab, 1), 1) << tab;
        now += 10s;
    }
    EXPECT_EQ(Admitted("e", 3), 0);
    EXPECT_EQ(Admitted("f", 1), 0);
    EXPECT_EQ(limit.NextDue(), 20000ms) << "when the notice of a is a minute old";
    now += 20s;
    EXPECT_EQ(limit.TakeDue(), (std::vector<Held>{{"e", 3, "e: line 0"}}));
    EXPECT_EQ(limit.NextDue(), 10000ms);
    now += 10s;
    EXPECT_EQ(limit.TakeDue(), (std::vector<Held>{{"f", 1, "f: line 0"}}));
}

// The first line of a new talk is always shown, and counts: a flood of new
// talks holds back everything else for the minute.
TEST_F(NotificationLimitTest, TheFirstLineOfANewTalkAlwaysGoesOut) {
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Admitted("u" + QString::number(i), 1, NotifyKind::FirstOfTalk), 1) << i;
    EXPECT_EQ(Admitted("u0", 5), 0) << "the talk's next lines wait";
    EXPECT_EQ(Admitted("#chan", 1000), 0);
    now += 59s;
    EXPECT_EQ(limit.TakeDue(), std::vector<Held>{});
    now += 1s;
    EXPECT_EQ(limit.TakeDue(),
              (std::vector<Held>{{"u0", 5, "u0: line 0"}, {"#chan", 1000, "#chan: line 0"}}));
}

TEST_F(NotificationLimitTest, WhatTheUserHasSeenIsForgotten) {
    Admitted("#chan", 10);
    limit.Forget();
    EXPECT_EQ(limit.NextDue(), std::nullopt);
    now += 30s;
    EXPECT_EQ(limit.TakeDue(), std::vector<Held>{});
}

} // namespace
} // namespace orvex
