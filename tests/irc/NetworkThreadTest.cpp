/*
 * Drives the network thread against a running ngircd, or against a port that refuses, and checks
 * which events come out and in what order. Commands go in through the Request calls of the thread
 * or the Send calls of the connection. Events come back through the hand-off: they are served
 * while the test waits in WaitFor and gathered in client.seen. An event that nobody serves keeps
 * the network thread blocked, and some tests use that to hold it in a known state. The channel
 * tests add a second client, alice, whose lines cause events for the first.
 */
#include "tests/irc/LiveClient.h"
#include "tests/support/LineSocket.h"
#include "tests/support/NgircdServer.h"
#include "tests/support/ScriptedPeer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace orvex::test {
namespace {

using T = IrcEventType;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::UnorderedElementsAre;

// The text is looked for in both the raw parameters and the converted text, since a status event
// may carry it in either.
bool IsStatus(const RecordedEvent& e, const std::string& part) {
    return e.type == T::StatusText && (e.params.find(part) != std::string::npos ||
                                       e.text.contains(QString::fromStdString(part)));
}

bool IsWelcome(const RecordedEvent& e) {
    return e.type == T::Welcome;
}

NgircdOptions Options(std::string password, bool requireAuthPing) {
    NgircdOptions options;
    options.password = std::move(password);
    options.requireAuthPing = requireAuthPing;
    return options;
}

TEST(NetworkThreadTest, RegistersWithAndWithoutPassword) {
    const struct {
        const char* description;
        NgircdOptions server;
        QString password;
        // When false, the attempt must end in ConnectionEnded although the connection itself was
        // made.
        bool welcomed;
    } cases[] = {
        {"no password", Options("", false), {}, true},
        {"right password", Options("sesame", false), "sesame", true},
        {"password missing", Options("sesame", false), {}, false},
        {"server PING before welcome", Options("", true), {}, true},
    };
    for (const auto& c : cases) {
        NgircdServer server(c.server);
        ASSERT_TRUE(server.IsRunning()) << server.Log();
        LiveClient client(server.port(), "orvex");
        // Set before RequestConnect, because TestSettings hands its parameters out without a lock
        // and the request sets the network thread going.
        client.settings.parameters.password = c.password;
        client.thread.RequestConnect();
        const auto connecting = client.WaitFor(T::StatusText);
        ASSERT_TRUE(connecting) << c.description;
        EXPECT_EQ(connecting->text, "* Connecting to 127.0.0.1 ...") << c.description;
        ASSERT_TRUE(client.WaitFor(T::Connected)) << c.description;
        // Waits for either outcome, so a refused password is seen as soon as the connection ends
        // and not by running into the timeout. The check below then decides whether it was the
        // right one.
        const auto outcome = client.WaitFor(
            [](const RecordedEvent& e) { return IsWelcome(e) || e.type == T::ConnectionEnded; });
        ASSERT_TRUE(outcome) << c.description;
        EXPECT_EQ(IsWelcome(*outcome), c.welcomed) << c.description;
    }
}

// Starts each test with the client welcomed as orvex and alice registered on the same server.
// Events that follow the welcome, such as the MOTD, are not served here and turn up in the first
// wait of the test.
class ChannelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.IsRunning()) << server.Log();
        client.thread.RequestConnect();
        ASSERT_TRUE(client.WaitFor([](auto& e) { return IsWelcome(e); }));
        ASSERT_TRUE(alice.Register(server.port(), "alice"));
    }

    // Reports a missing event without stopping the test, so callers have to assert the result
    // before they dereference it.
    std::optional<RecordedEvent> Expect(T type) {
        auto event = client.WaitFor(type);
        EXPECT_TRUE(event) << IrcEventLabel(type);
        return event;
    }

    // Must be declared before client, whose initializer asks it for the port.
    NgircdServer server;
    LiveClient client{server.port(), "orvex"};
    ScriptedPeer alice;
};

TEST_F(ChannelTest, ChannelEventsArriveInOrderWithTheirFields) {
    // Joining first creates the channel and makes orvex its operator, which the KICK further down
    // depends on.
    client.connection.SendJoin("#orvex");
    auto join = Expect(T::Join);
    ASSERT_TRUE(join);
    EXPECT_EQ(join->sourceName, "orvex");
    EXPECT_THAT(join->params, HasSubstr("#orvex"));

    alice.Send("JOIN #orvex");
    join = Expect(T::Join);
    ASSERT_TRUE(join);
    EXPECT_EQ(join->sourceName, "alice");
    // The members are those of the watched channel at the time of the event: alice is already
    // listed when her join is delivered, after orvex who came first.
    EXPECT_THAT(join->members, ElementsAre("orvex", "alice"));

    alice.Send("PRIVMSG #orvex :hello there");
    auto message = Expect(T::Privmsg);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->sourceName, "alice");
    EXPECT_THAT(message->sourceUser, HasSubstr("alice"));
    EXPECT_EQ(message->sourceHost, "127.0.0.1");
    EXPECT_EQ(message->target, "#orvex");
    // The colon that opens the text stays in the parameters, and the target is split off into its
    // own field.
    EXPECT_EQ(message->params, ":hello there");

    alice.Send("PRIVMSG orvex :psst");
    message = Expect(T::Privmsg);
    ASSERT_TRUE(message);
    // For a private message the target is the own nick, which is how it can be told from a channel
    // message.
    EXPECT_EQ(message->target, "orvex");

    alice.Send("NOTICE orvex :note");
    const auto notice = Expect(T::Notice);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->target, "orvex");
    EXPECT_EQ(notice->params, ":note");

    client.connection.SendTopic("#orvex", "our topic");
    const auto topic = Expect(T::Topic);
    ASSERT_TRUE(topic);
    // A topic change, unlike a message, leaves the channel in the parameters.
    EXPECT_EQ(topic->params, "#orvex :our topic");

    alice.Send("NICK alice2");
    const auto nick = Expect(T::NickChange);
    ASSERT_TRUE(nick);
    EXPECT_EQ(nick->sourceName, "alice");
    EXPECT_THAT(nick->params, HasSubstr("alice2"));
    // The rename has already been applied at delivery and kept her place in the list.
    EXPECT_THAT(nick->members, ElementsAre("orvex", "alice2"));

    client.connection.SendRaw("KICK #orvex alice2 :out");
    const auto kick = Expect(T::Kick);
    ASSERT_TRUE(kick);
    EXPECT_EQ(kick->params, "#orvex alice2 :out");
    // The victim is already gone from the list at delivery, as with a part but unlike a quit.
    EXPECT_THAT(kick->members, ElementsAre("orvex"));

    // She comes back under her new nick, so the part and the quit below name alice2.
    alice.Send("JOIN #orvex");
    ASSERT_TRUE(Expect(T::Join));
    alice.Send("PART #orvex :bye");
    const auto part = Expect(T::PartChannel);
    ASSERT_TRUE(part);
    EXPECT_EQ(part->sourceName, "alice2");
    EXPECT_THAT(part->members, ElementsAre("orvex"));

    alice.Send("JOIN #orvex");
    ASSERT_TRUE(Expect(T::Join));
    alice.Send("QUIT :gone");
    const auto quit = Expect(T::QuitInChannel);
    ASSERT_TRUE(quit);
    // A quit event brings its nick and channel in the wide fields, so these are checked instead of
    // sourceName and target.
    EXPECT_EQ(quit->wideSource, "alice2");
    EXPECT_EQ(quit->wideTarget, "#orvex");
    EXPECT_EQ(quit->text.toStdString(), ":\"gone\"");           // this server quotes quit texts
    EXPECT_THAT(quit->members, ElementsAre("orvex", "alice2")); // removed right after

    // Nothing else may have been delivered in between. Status, welcome, MOTD and Connected events
    // are left out, as they belong to the registration and not to the channel.
    EXPECT_THAT(
        client.SeenTypes({T::StatusText, T::Welcome, T::MotdStart, T::MotdLine, T::Connected}),
        ElementsAre(T::Join, T::Join, T::Privmsg, T::Privmsg, T::Notice, T::Topic, T::NickChange,
                    T::Kick, T::Join, T::PartChannel, T::Join, T::QuitInChannel));
}

TEST_F(ChannelTest, JoiningAnInhabitedChannelFillsTheListAndShowsTheTopic) {
    alice.Send("JOIN #busy");
    // The end of the names reply shows that alice is in the channel, so the topic she sets next is
    // accepted.
    alice.WaitFor("366");
    alice.Send("TOPIC #busy :busy topic");
    // Her own copy of the change proves that the server has the topic before the client joins.
    // Without this wait the join could come first and bring no topic reply.
    alice.WaitFor("TOPIC");
    client.watchedChannel = "#busy";
    client.connection.SendJoin("#busy");
    const auto reply = Expect(T::TopicReply);
    ASSERT_TRUE(reply);
    EXPECT_THAT(reply->params, HasSubstr("#busy :busy topic"));
    client.connection.SendWhois("alice"); // any later reply: the names came before it
    ASSERT_TRUE(Expect(T::WhoisEnd));
    QStringList members;
    client.connection.NicksInChannel("#busy", members, 65001);
    // The order of the names is up to the server, so it is not checked.
    EXPECT_THAT(members, UnorderedElementsAre("orvex", "alice"));
}

TEST_F(ChannelTest, MotdListAndWhoisRepliesBecomeTheirEvents) {
    // SetUp stopped serving at the welcome, so the MOTD is still to come here.
    const auto motd = Expect(T::MotdLine);
    ASSERT_TRUE(motd);
    EXPECT_THAT(motd->params, HasSubstr("Orvex test server"));
    EXPECT_THAT(client.SeenTypes({T::StatusText}),
                ElementsAre(T::Connected, T::Welcome, T::MotdStart, T::MotdLine)); // no MotdEnd

    alice.Send("JOIN #listed");
    // Makes sure #listed exists before LIST asks for it.
    alice.WaitFor("366");
    // Forgets the registration, so the sequence checked at the end starts with the LIST.
    client.seen.clear();
    client.connection.SendRaw("LIST");
    ASSERT_TRUE(Expect(T::ListEnd));
    client.connection.SendWhois("alice");
    ASSERT_TRUE(Expect(T::WhoisEnd));
    // WaitFor returns just the event it waited for. The list items were served on the way to
    // ListEnd and have to be looked up in seen.
    const auto item = std::find_if(client.seen.begin(), client.seen.end(),
                                   [](auto& e) { return e.type == T::ListItem; });
    ASSERT_NE(item, client.seen.end());
    EXPECT_THAT(item->params, HasSubstr("#listed 1"));
    // The left-out types make the check independent of how many channels are listed and of which
    // optional WHOIS replies come.
    EXPECT_THAT(client.SeenTypes({T::StatusText, T::ListItem, T::WhoisIdle, T::WhoisHost}),
                ElementsAre(T::ListStart, T::ListEnd, T::WhoisUser, T::WhoisServer,
                            T::WhoisChannels, T::WhoisEnd));
}

TEST_F(ChannelTest, OnlyAnEndingTheUserDidNotAskForIsReported) {
    client.thread.RequestDisconnect();
    ASSERT_TRUE(alice.Send("PING :still-here")); // the server is unaffected
    // Drops what was served so far, so that the checks below see only the second attempt and any
    // ending wrongly reported before it.
    client.seen.clear();
    client.thread.RequestConnect();
    ASSERT_TRUE(Expect(T::Connected));
    EXPECT_THAT(client.SeenTypes(), Not(Contains(T::ConnectionEnded)));
    // WaitFor stops at Connected, which is therefore the last entry, and the one before it has to
    // be the connecting notice.
    EXPECT_TRUE(IsStatus(client.seen.at(client.seen.size() - 2), "* Connecting to"));
    EXPECT_GE(client.settings.saves, 1);

    // A QUIT sent as a plain command is no RequestDisconnect, so the thread sees the connection
    // end and reports it.
    client.connection.SendQuit("bye");
    ASSERT_TRUE(Expect(T::ConnectionEnded));
}

TEST(NetworkThreadTest, RefusedPortShowsConnectingThenEnded) {
    const RefusingPort refusing;
    LiveClient client(refusing.port(), "orvex");
    client.thread.RequestConnect();
    ASSERT_TRUE(client.WaitFor(T::ConnectionEnded));
    // The exact list also shows that Connected is not reported for a refused port.
    EXPECT_THAT(client.SeenTypes(), ElementsAre(T::StatusText, T::ConnectionEnded));
    EXPECT_EQ(client.seen.front().text, "* Connecting to 127.0.0.1 ...");
    EXPECT_EQ(client.dataLink.dataConnection(), 0); // brought up and held
}

// A Disconnect made while no attempt runs has nothing to end: it must not
// make the next attempt drop its connection unreported.
TEST(NetworkThreadTest, ADisconnectWhileIdleLeavesTheNextConnectionReading) {
    NgircdServer server;
    ASSERT_TRUE(server.IsRunning()) << server.Log();
    LiveClient client(server.port(), "orvex");
    client.thread.RequestDisconnect();
    client.thread.RequestConnect();
    ASSERT_TRUE(client.WaitFor(T::Connected));
    // Connected alone would not do: the welcome arrives only if the thread goes on reading after
    // the connection is made.
    EXPECT_TRUE(client.WaitFor([](const RecordedEvent& e) { return IsWelcome(e); }));
    EXPECT_TRUE(client.connection.IsConnected());
}

// While an ending is still on its way to the UI, the thread has no attempt
// under way: a Connect followed by a Disconnect then withdraws the request.
TEST(NetworkThreadTest, ADisconnectWithdrawsAConnectNotYetTaken) {
    const RefusingPort refusing;
    LiveClient client(refusing.port(), "orvex");
    client.thread.RequestConnect();
    ASSERT_TRUE(client.WaitFor(T::StatusText));
    // The thread now waits for this event to be served and cannot pick up a request, so both calls
    // below are made before it looks for the next one.
    ASSERT_TRUE(client.WaitForParkedEvent()); // the ending, not yet served
    client.thread.RequestConnect();
    client.thread.RequestDisconnect();
    ASSERT_TRUE(client.WaitFor(T::ConnectionEnded));
    // Proving that nothing comes takes the whole timeout, hence the shorter one.
    EXPECT_FALSE(client.WaitFor(T::StatusText, 500ms)) << "no second attempt";
}

TEST(NetworkThreadTest, ExitEndsTheThreadPromptlyInEveryState) {
    NgircdServer server;
    ASSERT_TRUE(server.IsRunning()) << server.Log();
    const struct {
        const char* description;
        // Brings the client into the state to exit from. A failed ASSERT inside leaves only this
        // function, and the loop still goes on to the exit checks.
        std::function<void(LiveClient&)> reach;
    } cases[] = {
        {"waiting", [](LiveClient&) {}},
        {"blocked in a hand-off before connecting",
         [](LiveClient& c) {
             c.thread.RequestConnect();
             // The connecting notice is left unserved, which keeps the thread blocked before it
             // opens the connection.
             ASSERT_TRUE(c.WaitForParkedEvent());
         }},
        {"reading",
         [](LiveClient& c) {
             c.thread.RequestConnect();
             ASSERT_TRUE(c.WaitFor([](auto& e) { return e.type == T::MotdLine; }));
             c.connection.SendJoin("#quiet"); // answered, then silence
             ASSERT_TRUE(c.WaitFor(T::Join));
         }},
        {"reading, blocked in a hand-off",
         [](LiveClient& c) {
             c.thread.RequestConnect();
             ASSERT_TRUE(c.WaitFor(T::Connected));
             // Connected has been served and the next event is parked, so the thread is blocked in
             // the middle of reading.
             ASSERT_TRUE(c.WaitForParkedEvent());
         }},
    };
    for (const auto& c : cases) {
        LiveClient client(server.port(), "orvex");
        c.reach(client);
        const std::size_t seenBefore = client.seen.size();
        // Nobody serves hand-offs from here on, so the exit itself has to release a blocked
        // thread. Otherwise the wait below runs out after five seconds.
        client.thread.RequestExit();
        EXPECT_TRUE(client.thread.WaitForEnd(5s)) << c.description;
        // A parked event must be withdrawn with the exit: nothing is left to serve, and seen has
        // not grown.
        EXPECT_FALSE(client.handoff.ServePending()) << c.description;
        EXPECT_EQ(client.seen.size(), seenBefore) << c.description;
    }
}

} // namespace
} // namespace orvex::test
