// SPDX-License-Identifier: GPL-3.0-or-later
// Whole chats through the real main window against a real server.
#include "irc/IrcConnection.h"
#include "settings/preferences/PreferencesForm.h"
#include "tests/shell/ServerChatFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QSysInfo>
#include <QTimer>

namespace orvex::test {
namespace {

using ChatTest = ServerChatFixture;

// One long conversation whose steps build on each other: alice becomes alice2 early on, and later
// steps rely on that name, on her being back in #test and on the private tab opened for her.
TEST_F(ChatTest, ChannelAndPrivateTalkFromConnectToTheServerGoingAway) {
    Start();
    ConnectAndJoinTest();
    EXPECT_TRUE(window->Session().IsConnected());
    EXPECT_FALSE(window->Session().IsConnecting());
    EXPECT_TRUE(window->Controller().IsTimerActive(TimerId::KeepAlive));
    // Timer intervals are in milliseconds, so this is one minute.
    EXPECT_EQ(window->Controller().TimerInterval(TimerId::KeepAlive), 60000);
    EXPECT_EQ(window->Session().Tabs().CurrentName(), "#test");
    EXPECT_TRUE(TabShows("System", "Orvex test server")) << "MOTD";

    Type("hello alice");
    EXPECT_TRUE(PeerWaitsFor("PRIVMSG #test :hello alice"));
    EXPECT_TRUE(window->InputLine()->text().isEmpty());

    // Forgets what was played while connecting and joining, so the check after the next message
    // can only be met by a sound played from here on.
    sounds.played.clear();
    PeerSays("PRIVMSG #test :hi there", "#test", "hi there");
    EXPECT_FALSE(sounds.played.isEmpty()) << "the new-message sound";
    PeerSays("PRIVMSG #test :\x01"
             "ACTION waves\x01",
             "#test", "* waves");
    PeerSays("TOPIC #test :fresh topic", "#test", "alice sets topic: fresh topic");
    PeerSays("NICK alice2", "#test", "* alice changed name to alice2");
    PeerSays("PART #test :lunch", "#test", "* alice2 has left #test (lunch)");
    PeerSays("JOIN #test", "#test", "* alice2 has joined #test");
    Type("/kick #test alice2 :enough");
    EXPECT_TRUE(WaitForLine("#test", "* me has kicked alice2 (enough)"));
    PeerSays("JOIN #test", "#test", "* alice2 has joined #test");

    PeerSays("PRIVMSG me :psst", "alice2", "* Now talking with alice2");
    EXPECT_TRUE(TabShows("alice2", "psst"));

    // A version request is answered once, says so in System and nothing
    // elsewhere; the answer names the system, never the kernel.
    const QString privateBefore = TextOf("alice2");
    // The \x01 at both ends makes this a CTCP request instead of ordinary text, so it must not
    // appear as talk in the private tab.
    peer.Send("PRIVMSG me :\x01VERSION\x01");
    const std::optional<std::string> answer = PeerWaitsFor("NOTICE alice2 :\x01VERSION ");
    ASSERT_TRUE(answer);
    // The search includes the closing \x01 right after the product name, so an answer with a
    // kernel version added behind the name does not match.
    EXPECT_NE(answer->find(" on " + QSysInfo::prettyProductName().toStdString() + "\x01"),
              std::string::npos)
        << *answer;
    // The reply to this PING is a marker that comes after the request. If the text read up to it
    // holds a NOTICE, the client has answered twice.
    peer.Send("PING :after-version");
    const std::optional<std::string> next = PeerWaitsFor(" :after-version");
    ASSERT_TRUE(next);
    EXPECT_EQ(next->find("NOTICE"), std::string::npos) << "a second answer: " << *next;
    // Waiting for this line first makes sure the request has been handled; comparing the private
    // tab earlier could pass simply because nothing had happened yet.
    EXPECT_TRUE(WaitForLine("System", "* alice2 asked for your VERSION"));
    EXPECT_EQ(TextOf("alice2"), privateBefore);

    PeerSays("NOTICE me :a notice for you", "alice2", "a notice for you");
    PeerSays("NOTICE #test :a notice for all", "#test", "a notice for all");
    Type("/list");
    // The end line is waited for, and the heading, which comes before it, can then be checked
    // without waiting.
    EXPECT_TRUE(WaitForLine("System", "- End of channel list"));
    EXPECT_TRUE(TabShows("System", "* Listing channels :"));
    Type("/whois alice2");
    EXPECT_TRUE(WaitForLine("System", "- alice2 is on server"));

    // ngircd quotes the reason it passes on.
    PeerSays("QUIT :gone home", "#test", "* alice2 has quit IRC (\"gone home\")");

    window->Session().Tabs().Activate("#test");
    Type("/part #test");
    // Find gives a negative index when there is no tab of that name, so this waits until the tab
    // is gone.
    EXPECT_TRUE(ProcessEventsUntil([&] { return window->Session().Tabs().Find("#test") < 0; }));
    EXPECT_EQ(window->Session().Tabs().CurrentName(), "System");

    // Here the link is lost from the server's side, not by a command: the keep-alive timer must
    // stop and the reconnect timer wait its 6000 ms, during which the session counts as neither
    // connected nor connecting.
    server->Stop();
    EXPECT_TRUE(ProcessEventsUntil([&] { return !window->Session().IsConnected(); }));
    EXPECT_FALSE(window->Session().IsConnecting());
    EXPECT_FALSE(window->Controller().IsTimerActive(TimerId::KeepAlive));
    EXPECT_TRUE(window->Controller().IsTimerActive(TimerId::Reconnect));
    EXPECT_EQ(window->Controller().TimerInterval(TimerId::Reconnect), 6000);
}

// What a person does on a first start: pick a server slot in Preferences,
// give it the address and port, OK, then Connect. The next attempt uses it.
TEST_F(ChatTest, AServerSetInPreferencesIsTheOneConnectUses) {
    // The server is started by hand and its port left out of the settings given to Build, so a
    // connection can succeed only through what is typed into the dialog.
    server = std::make_unique<NgircdServer>();
    ASSERT_TRUE(server->IsRunning()) << server->Log();
    Build(DeviceKind::PocketPC); // slot 0 points at port 6667, where nothing listens here
    const auto port = QString::number(server->port());
    // Queued before the command because Preferences runs modally: RunCommand returns only after
    // the dialog closes, and the dialog's own event loop runs this handler. The reference to port
    // stays valid since the test function is still waiting in that call.
    QTimer::singleShot(0, [&port] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* serverList = dialog->findChild<QComboBox*>(ControlName(ControlId::ServerList));
        ASSERT_NE(serverList, nullptr);
        // The slot is chosen before the fields are filled in, so that address and port belong to
        // slot 2, the ActiveNetwork expected below.
        serverList->setCurrentIndex(2);
        dialog->findChild<QLineEdit*>(ControlName(ControlId::Address))->setText("127.0.0.1");
        dialog->findChild<QLineEdit*>(ControlName(ControlId::Port))->setText(port);
        dialog->accept();
    });
    window->RunCommand(CommandId::Preferences);

    window->RunCommand(CommandId::Connect);
    ASSERT_TRUE(WaitForLine("System", "* Connected to 127.0.0.1."));
    EXPECT_TRUE(WaitForLine("System", "Orvex test server")) << "the server's MOTD";
    // Reads the settings anew from storage, so the choice has to outlast the window's memory and
    // not merely steer this one attempt.
    ClientSettings stored;
    stored.LoadSettings();
    EXPECT_EQ(stored.ActiveNetwork, 2u);
    EXPECT_EQ(stored.CurrentConnectionParameters().port, server->port());
    EXPECT_EQ(stored.CurrentConnectionParameters().server, "127.0.0.1");
}

// The peer is in #test with the client, so the server passes the QUIT and its message on to it;
// that is how the goodbye can be seen from outside.
TEST_F(ChatTest, QuitSaysGoodbyeClosesTheConnectionAndSavesTheTotals) {
    Start();
    ConnectAndJoinTest();
    // Taken before quitting. The goodbye itself still adds to the traffic, which is why the saved
    // total is compared with "at least" and not with equality.
    const std::uint32_t sent = window->Connection().Traffic().totalSent;
    ASSERT_GT(sent, 0u);

    window->RunCommand(CommandId::Quit);
    EXPECT_TRUE(window->IsDestroyed());
    EXPECT_FALSE(window->Connection().IsActive());
    const std::optional<std::string> quit = peer.WaitFor(" QUIT ");
    ASSERT_TRUE(quit);
    EXPECT_NE(quit->find("Orvex - bye bye!"), std::string::npos) << *quit;

    RegistryKey key;
    // A missing value reads as 0, and sent is known to be above 0, so a total that was never saved
    // fails here.
    EXPECT_GE(key.ReadNumber(QStringLiteral("send"), 0), sent);
    EXPECT_GT(key.ReadNumber(QStringLiteral("recv"), 0), 0u);
}

// The server answers registration with a PING of its own and takes no JOIN
// before its welcome: the channels must still be joined again after a
// reconnect.
TEST_F(ChatTest, ReconnectRejoinsOnAServerThatRegistersLate) {
    NgircdOptions options;
    options.requireAuthPing = true;
    Start(options);
    ConnectAndJoinTest();

    window->RunCommand(CommandId::Disconnect);
    EXPECT_TRUE(WaitForLine("System", "* You are now disconnected from server"));
    // Waits until the peer has seen the client leave, so the JOIN awaited after the second Connect
    // belongs to the new session.
    ASSERT_TRUE(PeerWaitsFor(" QUIT "));
    ASSERT_GE(window->Session().Tabs().Find("#test"), 0) << "a disconnect keeps the tabs";

    window->RunCommand(CommandId::Connect);
    const std::optional<std::string> join = PeerWaitsFor(" JOIN ");
    ASSERT_TRUE(join) << "no rejoin";
    EXPECT_NE(join->find("#test"), std::string::npos) << *join;
}

} // namespace
} // namespace orvex::test
