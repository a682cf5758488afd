// SPDX-License-Identifier: GPL-3.0-or-later
// The session's rules without a window and without a server.
#include "events/ClientSession.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace orvex {
namespace {

// Four endings are retried after the same wait; from the fifth on the policy
// has given up, and stays so.
TEST(ReconnectPolicyTest, RetriesFourEndingsThenGivesUp) {
    // An empty optional means that no further attempt is to be made. The sixth row shows that
    // giving up is lasting and not a single skipped turn.
    const std::optional<int> rows[] = {6000, 6000, 6000, 6000, std::nullopt, std::nullopt};
    ReconnectPolicy policy;
    std::uint32_t ending = 0;
    for (const std::optional<int>& expected : rows) {
        // Raised before the call, so it equals the count the policy should report afterwards. The
        // policy goes on counting once it has given up: the sixth call returns nothing but still
        // reports 6.
        ++ending;
        EXPECT_EQ(policy.ConnectionEnded(), expected) << "ending " << ending;
        EXPECT_EQ(policy.EndedConnections(), ending);
    }
}

// A connection that came up in between, or a new attempt, counts for
// nothing: the endings of the whole run are what is bounded.
TEST(ClientSessionTest, EndingsAreCountedAcrossAttemptsAndConnections) {
    ClientSession session;
    for (int ending = 1; ending <= 4; ++ending) {
        session.BeginAttempt("me");
        // Endings 2 and 4 pass through a working connection, while 1 and 3 fail during the
        // attempt. Both kinds use up a retry alike.
        if (ending % 2 == 0)
            session.SetLink(LinkState::Connected);
        session.SetLink(LinkState::Offline);
        // This tests that a wait is present, not how long it is; the policy test above pins the
        // value.
        EXPECT_TRUE(session.Reconnect().ConnectionEnded()) << ending;
    }
    session.BeginAttempt("me");
    session.SetLink(LinkState::Connected);
    EXPECT_EQ(session.Reconnect().ConnectionEnded(), std::nullopt);
    // Five calls of ConnectionEnded give 5. Neither BeginAttempt nor SetLink adds to the count,
    // even when the link goes to Offline, so whoever handles an ending must call ConnectionEnded
    // exactly once.
    EXPECT_EQ(session.Reconnect().EndedConnections(), 5u);
}

TEST(ClientSessionTest, TheLinkSignalsOncePerChange) {
    ClientSession session;
    std::vector<LinkState> signalled;
    QObject::connect(&session, &ClientSession::linkStateChanged,
                     [&signalled](LinkState link) { signalled.push_back(link); });
    // A new session is already offline, which is why the first row of the table below counts as no
    // change.
    EXPECT_EQ(session.Link(), LinkState::Offline);

    const struct {
        LinkState set;
        bool connected;
        bool connecting;
    } rows[] = {
        {LinkState::Offline, false, false},   {LinkState::Connecting, false, true},
        {LinkState::Connecting, false, true}, {LinkState::Connected, true, false},
        {LinkState::Connected, true, false},  {LinkState::Offline, false, false},
        {LinkState::Offline, false, false},   {LinkState::Connected, true, false},
    };
    // Eight calls, four real changes: the first, third, fifth and seventh rows set the state that
    // already holds, so they must stay silent while the two queries still answer correctly.
    for (const auto& row : rows) {
        session.SetLink(row.set);
        EXPECT_EQ(session.IsConnected(), row.connected) << static_cast<int>(row.set);
        EXPECT_EQ(session.IsConnecting(), row.connecting) << static_cast<int>(row.set);
    }
    EXPECT_EQ(signalled, (std::vector<LinkState>{LinkState::Connecting, LinkState::Connected,
                                                 LinkState::Offline, LinkState::Connected}));

    // The table left the link at Connected, so the first attempt below is a change to Connecting
    // and the second is not.
    signalled.clear();
    session.BeginAttempt("me");
    session.BeginAttempt("me");
    EXPECT_EQ(signalled, std::vector<LinkState>{LinkState::Connecting})
        << "a second attempt while connecting is no change";
}

// Everything the last connection learnt goes when an attempt starts; the
// CTCP limit holds across attempts, so reconnecting does not lift it.
TEST(ClientSessionTest, AnAttemptForgetsTheLastConnectionButNotTheCtcpLimit) {
    ClientSession session;
    const CtcpRateLimit::Clock::time_point now{};
    // The clock is fixed at one instant, so no time passes between the two Allow calls and the
    // result doesn't depend on how fast the test runs.
    session.CtcpAnswers().SetClock([now] { return now; });
    ConnectionFacts& facts = session.Facts();
    facts.ownNick = "me_";
    facts.requestedNick = "chosen";
    facts.ownUserHost = "~me@host.example";
    facts.server.caseMapping = CaseMapping::Ascii;
    facts.server.nickLength = 9;
    facts.server.network = "TestNet";
    facts.registration.registered = true;
    facts.registration.enabled = {"sasl"};
    facts.registration.refusedNicks = 2;
    // This uses up the answer for "bob" before the attempt starts; without it, the refusal at the
    // end would prove nothing.
    ASSERT_TRUE(session.CtcpAnswers().Allow("bob"));

    session.BeginAttempt("Me");
    ConnectionFacts fresh;
    fresh.ownNick = "Me";
    // The facts are compared as a whole with newly made ones that differ in the nick alone.
    // Anything left from the old connection breaks the equality, and the nick must be the one
    // given to BeginAttempt, not "me_" or "chosen".
    EXPECT_EQ(session.Facts(), fresh);
    EXPECT_TRUE(session.IsConnecting());
    EXPECT_FALSE(session.CtcpAnswers().Allow("bob")) << "within two seconds of the last answer";
}

TEST(ClientSessionTest, RecentLinesKeepTheLastTenOldestFirstAndSignalEachLine) {
    ClientSession session;
    int changes = 0;
    QObject::connect(&session, &ClientSession::recentLinesChanged, [&changes] { ++changes; });
    // The list has ten entries from the start, padded with empty strings, so readers can rely on
    // its size before anything has been recorded.
    EXPECT_EQ(session.RecentLines(), QStringList(10, QString()));

    session.RecordLine("first");
    EXPECT_EQ(session.RecentLines().size(), 10);
    EXPECT_EQ(session.RecentLines().last(), "first");
    EXPECT_EQ(session.RecentLines().first(), "");

    QStringList typed{"first"};
    for (int i = 2; i <= 12; ++i) {
        typed.append(QString("line %1").arg(i));
        session.RecordLine(typed.last());
    }
    EXPECT_EQ(session.RecentLines(), typed.mid(2));
    // One signal for "first" and eleven from the loop; pushing an old line out adds none.
    EXPECT_EQ(changes, 12);

    session.RecordLine("");
    EXPECT_EQ(session.RecentLines().last(), "") << "kept as given";
    EXPECT_EQ(changes, 13);
}

} // namespace
} // namespace orvex
