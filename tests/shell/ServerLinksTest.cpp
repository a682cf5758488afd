// SPDX-License-Identifier: GPL-3.0-or-later
// A server of the command line or of a handed-over link, through the real
// window against a real server: it connects, joins, and is never stored.
#include "shell/client/CommandLine.h"
#include "tests/shell/WindowFixture.h"
#include "tests/support/NgircdServer.h"
#include "tests/support/ScriptedPeer.h"
#include "tests/support/ScriptedServer.h"

namespace orvex::test {
namespace {

class ServerLinksTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        ASSERT_TRUE(server.IsRunning()) << server.Log();
        stored.port = refusing.port(); // the slot's server is another one
        Build(DeviceKind::PocketPC, stored);
        ASSERT_TRUE(peer.Register(server.port(), "watcher"));
        for (const char* channel : {"JOIN #chan", "JOIN #other"})
            peer.Send(channel);
        ASSERT_TRUE(peer.WaitFor("JOIN :#other"));
    }

    // The peer's next line about alice, while the window goes on running.
    std::optional<std::string> NextAboutAlice(int ms = kEventLimitMs) {
        QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired()) {
            if (auto line = peer.WaitFor("alice!", std::chrono::milliseconds(20)))
                return line;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return std::nullopt;
    }

    QString Address(const char* rest) const {
        return QStringLiteral("irc://alice@127.0.0.1:%1/%2").arg(server.port()).arg(rest);
    }

    NgircdServer server;
    RefusingPort refusing;
    StoredSettings stored;
    ScriptedPeer peer;
};

TEST_F(ServerLinksTest, ConnectsToTheLinkedServerJoinsMoreOnItAndStoresNoneOfIt) {
    window->Controller().OpenServerAddress(Address("%23chan"));
    std::optional<std::string> line = NextAboutAlice();
    ASSERT_TRUE(line.has_value());
    EXPECT_NE(line->find("JOIN :#chan"), std::string::npos) << *line;
    EXPECT_TRUE(WaitForLine("#chan", "* Now talking in #chan")) << TextOf("#chan").toStdString();

    // Already on that server: the next link only joins.
    window->Controller().OpenServerAddress(Address("#other"));
    line = NextAboutAlice();
    ASSERT_TRUE(line.has_value());
    EXPECT_NE(line->find("JOIN :#other"), std::string::npos) << "no reconnect: " << *line;
    EXPECT_TRUE(WaitForLine("#other", "* Now talking in #other"));
    EXPECT_EQ(TextOf("System").count("* Connecting to"), 1);

    // Every save while the link's server is in use keeps the user's own.
    window->Controller().SaveSettings();
    ClientSettings saved;
    saved.LoadSettings();
    EXPECT_EQ(saved.Nick, stored.nick);
    EXPECT_EQ(saved.ActiveNetwork, 0u);
    EXPECT_EQ(saved.CurrentConnectionParameters().server, stored.server);
    EXPECT_EQ(saved.CurrentConnectionParameters().port, refusing.port());

    // A nick the user picks during the session is theirs to keep.
    window->Settings().Nick = QStringLiteral("carol");
    window->Controller().SaveSettings();
    EXPECT_EQ(RegistryKey().ReadString(QStringLiteral("Nick"), QStringLiteral("-")), "carol");
}

// A later start hands over a link to another server while the user is in a
// channel and a private talk here: this server hears the QUIT, and the next
// one learns neither the channel nor the partner, not even through a typed
// line or a closed tab; both tabs stay to be read.
TEST_F(ServerLinksTest, AHandOverToAnotherServerQuitsHereAndTakesNothingThere) {
    window->Controller().OpenServerAddress(Address("%23probe"));
    ASSERT_TRUE(WaitForLine("#probe", "* Now talking in #probe"));
    peer.Send("JOIN #probe");
    ASSERT_TRUE(WaitForLine("#probe", "* watcher has joined #probe"));
    peer.Send("PRIVMSG alice :psst");
    ASSERT_TRUE(WaitForLine("watcher", "psst"));

    ScriptedServer next;
    window->Controller().OpenServerAddress(QStringLiteral("irc://alice@127.0.0.1:%1/%23new").arg(next.port()));
    const std::optional<std::string> quit = NextAboutAlice();
    ASSERT_TRUE(quit.has_value());
    EXPECT_NE(quit->find(" QUIT :"), std::string::npos) << *quit;
    EXPECT_NE(quit->find("Orvex - bye bye!"), std::string::npos) << "our own QUIT: " << *quit;
    ASSERT_TRUE(WaitForLine("#new", "* Now talking in #new"));
    EXPECT_TRUE(next.IsRegistered());
    for (const char* tab : {"#probe", "watcher"}) {
        EXPECT_TRUE(window->Session().Tabs().IsLeftBehind(tab)) << tab;
        EXPECT_TRUE(TabShows(tab, "psst") || TabShows(tab, "watcher has joined")) << tab;
        EXPECT_TRUE(TabShows(tab, "* You are now disconnected from server")) << tab;
    }

    window->Session().Tabs().Activate("#probe");
    Type("is anybody here?");
    EXPECT_TRUE(WaitForLine("System", "* Not connected to a server"));
    window->Session().Tabs().Activate("watcher");
    Type("/me waves");
    window->RunCommand(CommandId::CloseCurrentTab);
    window->Session().Tabs().Activate("#probe");
    window->RunCommand(CommandId::CloseCurrentTab);
    EXPECT_EQ(window->Session().Tabs().Find("#probe"), -1) << "closed at once, with no PART";
    next.SendLine("PING :after-the-tabs");
    ASSERT_TRUE(ProcessEventsUntil([&] { return next.HasReceivedAnywhere("after-the-tabs"); }));
    for (const char* leak : {"probe", "watcher", "anybody", "waves"})
        EXPECT_FALSE(next.HasReceivedAnywhere(leak)) << leak;

    // And on again: the link's channel of the last server stays behind too.
    ScriptedServer third;
    window->Controller().OpenServerAddress(QStringLiteral("irc://alice@127.0.0.1:%1/%23third").arg(third.port()));
    ASSERT_TRUE(WaitForLine("#third", "* Now talking in #third"));
    EXPECT_TRUE(next.HasReceived("QUIT :Orvex - bye bye!"));
    EXPECT_TRUE(window->Session().Tabs().IsLeftBehind("#new"));
    EXPECT_FALSE(third.HasReceivedAnywhere("#new"));
}

TEST_F(ServerLinksTest, ABadHandedOverAddressIsReportedAndChangesNothing) {
    window->Controller().OpenServerAddress(QStringLiteral("irc://127.0.0.1/%23a%0D%0AQUIT"));
    EXPECT_TRUE(WaitForLine("System", "is not a channel name"));
    EXPECT_EQ(window->Session().Link(), LinkState::Offline);
    EXPECT_FALSE(window->Settings().CurrentSessionServer().has_value());
}

} // namespace
} // namespace orvex::test
