// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/events/EventFixture.h"

#include <map>
#include <set>

namespace orvex::test {
namespace {

// A netsplit-sized burst, in the order a server sends it, next to what each
// tab should end up with: who is where, and the lines each tab was given.
class Storm {
public:
    // Like the other events here, this keeps three records in step: the raw line for the client,
    // who is where, and the fragment the tab should show.
    void Join(const QString& nick, const QString& channel) {
        Send(":" + nick + "!x@h JOIN " + channel);
        channelsOf_[nick].push_back(channel);
        Show(channel, FormatInfoLine(QString("* %1 has joined %2").arg(nick, channel)));
    }
    // We are stored under "me", the nick the fixture sets, so our own presence counts in
    // MembersOf() as well.
    void OwnJoin(const QString& channel) {
        Send(":me!u@h JOIN " + channel);
        channelsOf_["me"].push_back(channel);
        Show(channel, FormatInfoLine("* Now talking in " + channel));
    }
    // With "me" as the nick, Leave() forgets the channel for everyone, but the line is still
    // recorded for its tab.
    void Part(const QString& nick, const QString& channel) {
        Send(":" + nick + "!x@h PART " + channel + " :bye");
        Leave(nick, channel);
        Show(channel, FormatInfoLine(QString("* %1 has left %2 (bye)").arg(nick, channel)));
    }
    void Kick(const QString& nick, const QString& channel) {
        Send(":op!o@h KICK " + channel + " " + nick + " :out");
        Leave(nick, channel);
        Show(channel, FormatSysLine(QString("* op has kicked %1 (out)").arg(nick)));
    }
    // The lines are recorded before the nick is erased, since its channel list says which tabs get
    // one.
    void Quit(const QString& nick) {
        Send(":" + nick + "!x@h QUIT :gone");
        for (const QString& channel : channelsOf_[nick])
            Show(channel, FormatInfoLine(QString("* %1 has quit IRC (gone)").arg(nick)));
        channelsOf_.erase(nick);
    }
    // The new nick must be free, because its channel list is overwritten. The list is copied
    // before the old entry goes, and the lines are then taken from the new one.
    void Rename(const QString& from, const QString& to) {
        Send(":" + from + "!x@h NICK :" + to);
        channelsOf_[to] = channelsOf_[from];
        channelsOf_.erase(from);
        for (const QString& channel : channelsOf_[to])
            Show(channel, FormatInfoLine(QString("* %1 changed name to %2").arg(from, to)));
    }

    // The parse result is dereferenced unchecked, so any line sent must be one that ParseMessage()
    // accepts.
    QList<IrcMessage> Batch() const {
        QList<IrcMessage> batch;
        for (const std::string& line : lines_)
            batch.append(*ParseMessage(QByteArrayView(line)));
        return batch;
    }
    // Names come in the map's order, not the order of joining, so callers sort both sides before
    // comparing.
    QByteArrayList MembersOf(const QString& channel) const {
        QByteArrayList members;
        for (const auto& [nick, channels] : channelsOf_)
            if (channels.contains(channel))
                members.append(nick.toUtf8());
        return members;
    }
    QStringList Shown(const QString& tab) const {
        const auto found = shown_.find(tab);
        return found == shown_.end() ? QStringList() : found->second;
    }

private:
    void Send(const QString& line) { lines_.push_back(line.toStdString()); }
    void Show(const QString& tab, const QString& fragment) { shown_[tab].append(fragment); }
    // Once we are out, nobody's presence in the channel is known.
    void Leave(const QString& nick, const QString& channel) {
        // A nick left with no channel is dropped, as we share none with it any more. The loop
        // steps on from what erase() returns, because the erased iterator is no longer valid.
        for (auto each = channelsOf_.begin(); each != channelsOf_.end();) {
            if (each->first == nick || nick == "me")
                each->second.removeOne(channel);
            each = each->second.isEmpty() ? channelsOf_.erase(each) : std::next(each);
        }
    }

    std::vector<std::string> lines_;
    // Channels by nick. A quit or rename therefore finds all the tabs it touches in one lookup.
    std::map<QString, QStringList> channelsOf_;
    // Expected fragments by tab, oldest first. Nothing is ever removed, not even when we leave the
    // channel.
    std::map<QString, QStringList> shown_;
};

QByteArrayList Sorted(QByteArrayList names) {
    std::sort(names.begin(), names.end());
    return names;
}

using MembershipStormTest = EventFixture;

// 300 people join, then each in turn changes nick, parts, is kicked, quits
// or stays; the renamed take the nicks of those who quit. Within the same
// batch we join four channels, are kicked from one and leave another.
TEST_F(MembershipStormTest, OneBatchOfJoinsPartsNicksKicksAndQuitsLeavesEveryTabRight) {
    constexpr int kPeople = 300;
    const auto nick = [](const char* stem, int i) { return QString("%1%2").arg(stem).arg(i); };
    Storm storm;
    for (const char* channel : {"#chan", "#two", "#three", "#four"})
        storm.OwnJoin(channel);
    // "#chan" gets all 300 people and "#two" the 150 with even numbers, so later events meet
    // people in one channel and in two.
    for (int i = 0; i < kPeople; ++i) {
        storm.Join(nick("u", i), "#chan");
        if (i % 2 == 0)
            storm.Join(nick("u", i), "#two");
    }
    storm.Join("u7", "#three");
    for (int i = 0; i < kPeople; ++i) {
        // Each case takes 60 people. Parts and kicks touch "#chan" alone: u2 stays in "#two",
        // while u1, who was nowhere else, disappears.
        switch (i % 5) {
        case 0:
            storm.Rename(nick("u", i), nick("n", i));
            break;
        case 1:
            storm.Part(nick("u", i), "#chan");
            break;
        case 2:
            storm.Kick(nick("u", i), "#chan");
            break;
        case 3:
            storm.Quit(nick("u", i));
            break;
        default:
            break;
        }
    }
    // A second loop is needed because u3 is still present when u0 has its turn. Now n0 becomes u3,
    // n5 becomes u8 and so on, all nicks freed by quits.
    for (int i = 0; i < kPeople; i += 5)
        storm.Rename(nick("n", i), nick("u", i + 3));
    // u7 was already kicked from "#chan", so "#three" was the last channel we shared; our own kick
    // makes u7 unknown.
    storm.Kick("me", "#three");
    storm.Part("me", "#four");

    HandleMessages(context, storm.Batch());
    const QDeadlineTimer limit(30000);
    // Tab 1 is "#chan", the first channel joined. Events are pumped until its unread mark appears;
    // after 30 seconds the loop gives up and the checks below report what is missing.
    while (!context.session.Tabs().At(1).hasUnread && !limit.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    ASSERT_EQ(context.session.Tabs().Count(), 4u) << "#four is closed";
    EXPECT_EQ(context.session.Tabs().CurrentName(), "System") << "shown again when #four closed";
    for (const char* channel : {"#chan", "#two", "#three"}) {
        const int index = context.session.Tabs().Find(channel);
        ASSERT_GE(index, 1) << channel;
        EXPECT_EQ(Sorted(context.members.NicksIn(channel)), Sorted(storm.MembersOf(channel)))
            << channel;
        const QStringList shown = storm.Shown(channel);
        // Just the last ten fragments are compared. "#three" has three in all (our join, u7's
        // join, our kick), so the start is negative and mid() returns the whole list.
        EXPECT_EQ(RecentOf(channel), Untimed(shown.mid(shown.size() - 10))) << channel;
        EXPECT_TRUE(context.session.Tabs().At(index).hasUnread) << channel;
    }
    EXPECT_TRUE(context.members.NicksIn("#three").isEmpty()) << "we were kicked";
    EXPECT_TRUE(context.session.Tabs().IsKicked("#three"));
    EXPECT_FALSE(context.session.Tabs().IsKicked("#chan"));
    EXPECT_FALSE(context.members.HasChannel("#four"));
    EXPECT_EQ(context.members.ChannelsOf("u3"), (QByteArrayList{"#chan", "#two"}))
        << "u0 under the nick of u3, who quit";
    EXPECT_EQ(context.members.ChannelsOf("u2"), (QByteArrayList{"#two"})) << "kicked from #chan";
    EXPECT_TRUE(context.members.ChannelsOf("u7").isEmpty()) << "kicked, and #three forgotten";
    // Someone in both channels counts twice. With us included, "#chan" keeps 121 after 180 of 300
    // left, and "#two" keeps 121 after 30 of 150 quit, which makes 242.
    EXPECT_EQ(context.members.EntryCount(),
              storm.MembersOf("#chan").size() + storm.MembersOf("#two").size());
}

} // namespace
} // namespace orvex::test
