// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversation/LineTime.h"
#include "tests/events/EventFixture.h"

namespace orvex::test {
namespace {

class ServerTimeTest : public EventFixture {
protected:
    void SetUp() override {
        EventFixture::SetUp();
        ASSERT_TRUE(context.session.Tabs().Open("#chan"));
    }

    static QString SentAt(const QDateTime& sent, const QString& nick, const QString& text) {
        const LineTimeScope scope(sent);
        return FormatMessageLine(nick, text);
    }
};

// A replayed line keeps the time it was sent, in local time; a line without
// a stamp, or with one that is no time, takes the time it arrived, and a
// stamp holds for its own message only.
TEST_F(ServerTimeTest, LinesShowTheTimeTheServerStampedThemWith) {
    const QDateTime sent(QDate(2001, 2, 3), QTime(4, 5, 6, 789), Qt::UTC);
    Feed({"@time=2001-02-03T04:05:06.789Z :alice!a@h PRIVMSG #chan :replayed",
          "@time=yesterday :bob!b@h PRIVMSG #chan :undated", ":carol!c@h PRIVMSG #chan :now"});
    const QStringList shown =
        context.tabs.PaneAt(context.session.Tabs().Find("#chan")).view.recentLines;
    ASSERT_GE(shown.size(), 3);
    EXPECT_EQ(shown[shown.size() - 3], SentAt(sent, "alice", "replayed"));
    EXPECT_NE(Untimed(shown[shown.size() - 3]), shown[shown.size() - 3]) << "a time is shown";
    EXPECT_EQ(Untimed(shown[shown.size() - 2]), Untimed(FormatMessageLine("bob", "undated")));
    EXPECT_NE(shown[shown.size() - 2], SentAt(sent, "bob", "undated"));
    EXPECT_NE(shown.last(), SentAt(sent, "carol", "now"));
}

} // namespace
} // namespace orvex::test
