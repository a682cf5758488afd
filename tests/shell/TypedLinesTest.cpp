// SPDX-License-Identifier: GPL-3.0-or-later
// What others on a real server receive of what is typed (long lines, pasted
// lines, the text commands) and what the window makes of what they do.
#include "platform/text/CodePage.h"
#include "tests/shell/ServerChatFixture.h"

#include "platform/shell/CommandChannel.h"
#include "resources/ControlId.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace orvex::test {
namespace {

class TypedLinesTest : public ServerChatFixture {
protected:
    // The texts of the lines the peer receives that begin with `framing`
    // after the sender's prefix, until they hold the `bytes` of a text, less
    // a blank per cut; each line is checked against the limit as the peer
    // got it.
    std::vector<std::string> PeerReceivesParts(const std::string& framing, std::size_t bytes) {
        std::vector<std::string> parts;
        std::size_t received = 0;
        while (parts.empty() || received + parts.size() - 1 < bytes) {
            const std::optional<std::string> line = PeerWaitsFor(" " + framing);
            if (!line)
                break;
            EXPECT_LE(line->size() + 2, 512u) << *line;
            parts.push_back(line->substr(line->find(" " + framing) + 1 + framing.size()));
            received += parts.back().size();
        }
        return parts;
    }
};

// A line of 2,000 characters goes out in parts, each a whole line the server
// relays and each shown as it was sent. Joined they give the line back: at
// the blanks they were cut at, or as they are when the line has none.
TEST_F(TypedLinesTest, ALongLineArrivesInWholePartsInUtf8AndIn1251) {
    QString words;
    while (words.size() < 2000)
        words += QString::fromUtf8("Съешь же ещё этих мягких французских булок, да выпей чаю. ");
    words.truncate(2000);
    const QString oneWord(2000, QChar(0x0416));
    for (const std::uint32_t codePage : {65001u, 1251u}) {
        SCOPED_TRACE(codePage);
        StoredSettings stored;
        stored.codePage = codePage;
        Start({}, stored);
        ConnectAndJoinTest();

        for (const QString& text : {words, oneWord}) {
            Type(text);
            const QByteArray wire = WideToBytes(text, codePage);
            const std::vector<std::string> parts =
                PeerReceivesParts("PRIVMSG #test :", static_cast<std::size_t>(wire.size()));
            EXPECT_GT(parts.size(), static_cast<std::size_t>(wire.size()) / 512);
            QStringList shown;
            for (const std::string& part : parts) {
                shown.append(BytesToWide(part, codePage));
                EXPECT_TRUE(TabShows("#test", shown.last())) << part;
            }
            EXPECT_EQ(shown.join(text == words ? u" " : u""), text);
        }

        peer.Close();
        window.reset();
        server.reset();
    }
}

// Pasted lines arrive as one message each, in order; more than five only
// once the question is answered with Send.
TEST_F(TypedLinesTest, PastedLinesArriveAsOneMessageEach) {
    Start();
    ConnectAndJoinTest();
    Type("first line\nsecond line\r\nthird line");
    for (const char* line : {"first line", "second line", "third line"})
        EXPECT_TRUE(PeerWaitsFor(std::string("PRIVMSG #test :") + line)) << line;

    QString question;
    QTimer::singleShot(0, [&question] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        question = dialog->findChild<QLabel*>(ControlName(ControlId::SendLinesQuestion))->text();
        CommandChannel::Of(dialog)->Send(CommandId::SendLines);
    });
    Type("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12");
    EXPECT_EQ(question, "Send 12 lines to #test?");
    for (int i = 1; i <= 12; ++i)
        EXPECT_TRUE(PeerWaitsFor("PRIVMSG #test :" + std::to_string(i))) << i;
    EXPECT_TRUE(window->InputLine()->text().isEmpty());
}

// Typed in "#test", where "me" is the operator; each command against what
// alice receives of it.
TEST_F(TypedLinesTest, TheTextCommandsReachThePeerAsTheySay) {
    Start();
    ConnectAndJoinTest();
    EXPECT_TRUE(TabShows("System", "NICKLEN=")) << "005 with its tokens";
    const struct {
        const char* typed;
        const char* received; // what alice gets, after the sender's prefix
        const char* shown;    // in #test; empty: not looked at
    } rows[] = {
        {"/msg alice hi there", " PRIVMSG alice :hi there", ""},
        {"/query alice again", " PRIVMSG alice :again", ""},
        {"/ctcp alice ping 42", " PRIVMSG alice :\x01PING 42\x01", ""},
        {"/topic #test fresh topic", " TOPIC #test :fresh topic", "me sets topic: fresh topic"},
        {"/op alice", " MODE #test +o alice", "* me sets mode +o alice"},
        {"/deop alice", " MODE #test -o alice", "* me sets mode -o alice"},
        {"/voice alice", " MODE #test +v alice", "* me sets mode +v alice"},
        {"/devoice alice", " MODE #test -v alice", "* me sets mode -v alice"},
        {"/ban troll", " MODE #test +b troll!*@*", "* me sets mode +b troll!*@*"},
        {"/unban troll", " MODE #test -b troll!*@*", "* me sets mode -b troll!*@*"},
        {"/quote PRIVMSG alice :raw line", " PRIVMSG alice :raw line", ""},
        {"/raw NOTICE alice :raw notice", " NOTICE alice :raw notice", ""},
        {"/kick #test alice out you go", " KICK #test alice :out you go", ""},
        {"/invite alice", " INVITE alice", ""},
    };
    for (const auto& row : rows) {
        window->Session().Tabs().Activate("#test");
        Type(row.typed);
        EXPECT_TRUE(PeerWaitsFor(row.received)) << row.typed;
        if (*row.shown != '\0') {
            EXPECT_TRUE(WaitForLine("#test", row.shown)) << row.typed;
        }
    }
    EXPECT_TRUE(TabShows("alice", "hi there")) << "/msg shows the line in the private tab";

    // Once alice has the names, the window has her JOIN.
    peer.Send("JOIN #test");
    ASSERT_TRUE(PeerWaitsFor(" 366 alice "));
    Type("/names");
    EXPECT_TRUE(WaitForLine("#test", "* Users on #test: alice @me"))
        << TextOf("#test").toStdString();
    Type("/op alice");
    ASSERT_TRUE(PeerWaitsFor(" MODE #test +o alice"));
    PeerSays("MODE #test +m", "#test", "* alice sets mode +m");

    window->Session().Tabs().Activate("alice");
    Type("/close");
    EXPECT_TRUE(ProcessEventsUntil([&] { return window->Session().Tabs().Find("alice") < 0; }));
    window->Session().Tabs().Activate("#test");
    Type("/part #test see you");
    EXPECT_TRUE(PeerWaitsFor(" PART #test :see you"));
    Type("/join test");
    ASSERT_TRUE(PeerWaitsFor(" JOIN "));
    Type("/quit off to bed");
    const std::optional<std::string> quit = PeerWaitsFor(" QUIT ");
    ASSERT_TRUE(quit);
    EXPECT_NE(quit->find("off to bed"), std::string::npos) << *quit;
    EXPECT_TRUE(window->IsDestroyed());
}

// A second peer, bob, is not ignored: his lines show, alice's do not.
TEST_F(TypedLinesTest, AnIgnoredPeerIsNotShownAndOthersAre) {
    Start();
    ConnectAndJoinTest();
    ScriptedPeer bob;
    ASSERT_TRUE(bob.Register(server->port(), "bob"));
    bob.Send("JOIN #test");
    ASSERT_TRUE(WaitForLine("#test", "* bob has joined #test"));
    Type("/ignore alice");
    ASSERT_TRUE(WaitForLine("System", "* Ignoring alice!*@*"));

    peer.Send("PRIVMSG #test :hidden in the channel");
    peer.Send("PRIVMSG me :hidden in private");
    peer.Send("PRIVMSG me :\x01VERSION\x01");
    // The server has relayed all of it once it answers alice's PING.
    peer.Send("PING :relayed");
    ASSERT_TRUE(PeerWaitsFor(":relayed"));
    bob.Send("PRIVMSG #test :visible");
    EXPECT_TRUE(WaitForLine("#test", "visible"));
    EXPECT_FALSE(TabShows("#test", "hidden"));
    EXPECT_EQ(window->Session().Tabs().Find("alice"), -1);
    EXPECT_FALSE(TabShows("System", "asked for your VERSION"));
    Type("/msg alice marker");
    const std::optional<std::string> next = PeerWaitsFor(" PRIVMSG alice ");
    ASSERT_TRUE(next);
    EXPECT_NE(next->find("marker"), std::string::npos) << "no CTCP answer first: " << *next;
}

// A burst of 50 requests from one peer gets one answer or, on a machine so
// slow that the burst takes longer than the sender's pause, very few; the
// connection stays up.
TEST_F(TypedLinesTest, ABurstOfCtcpRequestsGetsFewAnswers) {
    Start();
    ConnectAndJoinTest();
    for (int i = 0; i < 50; ++i)
        peer.Send("PRIVMSG me :\x01PING " + std::to_string(i) + "\x01");
    peer.Send("PRIVMSG me :burst over");
    ASSERT_TRUE(WaitForLine("alice", "burst over"));
    Type("/msg alice marker");
    int answers = 0;
    for (;;) {
        const std::optional<std::string> line = PeerWaitsFor(" alice :");
        ASSERT_TRUE(line);
        if (line->find("marker") != std::string::npos)
            break;
        answers += line->find(" NOTICE alice :\x01PING ") != std::string::npos;
    }
    EXPECT_GE(answers, 1);
    EXPECT_LE(answers, 4);
    EXPECT_TRUE(window->Session().IsConnected());
    EXPECT_TRUE(TabShows("System", "* alice asked for your PING"));
}

} // namespace
} // namespace orvex::test
