// SPDX-License-Identifier: GPL-3.0-or-later
// The connection against a real server and against stand-ins that refuse,
// never answer or cannot be found.
#include "irc/IrcConnection.h"
#include "tests/irc/ConnectedFixture.h"
#include "tests/support/LineSocket.h"
#include "tests/support/LoopbackConnection.h"
#include "tests/support/NgircdServer.h"
#include "tests/support/ScriptedPeer.h"

#include <QHostInfo>
#include <QTcpServer>
#include <QTcpSocket>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace orvex::test {
namespace {

using Stage = ConnectionFailure::Stage;

const QString kIpv6OnlyName = u"ip6-localhost"_qs;

// Everything the connection reports, in order. ngircd answers CAP LS and
// waits for CAP END; with no handlers here, the recorder ends the
// negotiation at once, as the handlers do when nothing is wanted.
struct Recorder {
    // The slots hold this and are tied to no context object, so a Recorder has to stay where it
    // was built, and the tests build it before Open so that no report is missed.
    explicit Recorder(IrcConnection& connection) {
        QObject::connect(&connection, &IrcConnection::connected, [this] { ++connects; });
        // Qt runs directly connected slots in the order they were connected, so the negotiation is
        // ended before the batch is recorded. This happens on every batch, not just on the one
        // that carries the CAP reply.
        QObject::connect(&connection, &IrcConnection::messagesReceived,
                         [&connection] { connection.EndCapabilityNegotiation(); });
        QObject::connect(&connection, &IrcConnection::messagesReceived,
                         [this](const QList<IrcMessage>& batch) {
                             batches.append(batch.size());
                             messages.append(batch);
                         });
        QObject::connect(&connection, &IrcConnection::ended,
                         [this](const ConnectionFailure& failure) { endings.append(failure); });
    }
    QByteArrayList Commands() const {
        QByteArrayList commands;
        for (const IrcMessage& message : messages)
            commands.append(message.command);
        return commands;
    }
    // The command is compared as text, so numerics are given as "001". The list is rebuilt on each
    // call, which is why the flood test polls messages.size() instead.
    bool Saw(const QByteArray& command) const { return Commands().contains(command); }

    int connects = 0;
    // One size per batch, in order; the sizes add up to messages.size().
    QList<qsizetype> batches;
    QList<IrcMessage> messages;
    QList<ConnectionFailure> endings;
};

NgircdOptions Options(std::string password, bool requireAuthPing) {
    NgircdOptions options;
    options.password = std::move(password);
    options.requireAuthPing = requireAuthPing;
    return options;
}

// Each row gets its own server, connection and recorder, so a refusal in one row cannot leave
// anything behind for the next.
TEST(ConnectionTest, RegistersWithAndWithoutPassword) {
    const struct {
        const char* description;
        NgircdOptions server;
        QString password;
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
        IrcConnection connection;
        Recorder seen(connection);
        // The test plays the intake's part in answering the server's PING.
        QObject::connect(&connection, &IrcConnection::messagesReceived,
                         [&](const QList<IrcMessage>& batch) {
                             // A batch can hold several messages, so each one is looked at. The
                             // reply returns the PING's own first parameter, without which the
                             // last row would not get its welcome.
                             for (const IrcMessage& message : batch) {
                                 if (message.command == "PING")
                                     connection.SendPong(message.param(0).toStdString());
                             }
                         });
        ConnectionParameters parameters = LoopbackParameters(server.port(), "orvex");
        parameters.password = c.password;
        ASSERT_TRUE(connection.Open(parameters)) << c.description;
        // Either outcome ends the wait: a refused row goes on as soon as its ending is reported
        // instead of waiting out the time limit.
        ASSERT_TRUE(ServeUntil([&] { return seen.Saw("001") || !seen.endings.isEmpty(); }))
            << c.description;
        // The connected signal tells of the link, not of the registration, so the row with the
        // missing password expects one as well.
        EXPECT_EQ(seen.connects, 1) << c.description;
        EXPECT_EQ(seen.Saw("001"), c.welcomed) << c.description;
        // A refusal at registration comes after the link was up. It therefore counts as Lost with
        // wasConnected set, unlike the failed attempts further down, which never got that far.
        if (!c.welcomed) {
            ASSERT_EQ(seen.endings.size(), 1) << c.description;
            EXPECT_TRUE(seen.endings[0].wasConnected) << c.description;
            EXPECT_EQ(seen.endings[0].stage, Stage::Lost) << c.description;
        }
    }
}

TEST(ConnectionTest, RepliesArriveInTheServersOrderWithTheirFields) {
    NgircdServer server;
    ASSERT_TRUE(server.IsRunning()) << server.Log();
    IrcConnection connection;
    Recorder seen(connection);
    ASSERT_TRUE(connection.Open(LoopbackParameters(server.port(), "orvex")));
    // 376 ends the message of the day, so the numerics compared below have all been recorded by
    // then.
    ASSERT_TRUE(ServeUntil([&] { return seen.Saw("376"); }));
    const QByteArrayList commands = seen.Commands();
    // value(0) gives an empty array for an empty list, where an index would assert. The CAP reply
    // takes position 0, which puts 001 to 005 at positions 1 to 5.
    ASSERT_EQ(commands.value(0), "CAP");
    EXPECT_THAT(commands.mid(1, 5), ::testing::ElementsAre("001", "002", "003", "004", "005"));
    // indexOf finds the first occurrence and gives -1 for a missing command, so a missing 372
    // fails this check: no index is less than -1.
    EXPECT_LT(commands.indexOf("375"), commands.indexOf("372"));
    EXPECT_LT(commands.indexOf("372"), commands.indexOf("376"));
    const IrcMessage& welcome = seen.messages[1];
    EXPECT_EQ(welcome.source.nick, NgircdServer::kServerName);
    EXPECT_EQ(welcome.param(0), "orvex");
    EXPECT_TRUE(welcome.trailing);

    ScriptedPeer alice;
    ASSERT_TRUE(alice.Register(server.port(), "alice"));
    connection.SendJoin("#orvex");
    // 366 ends the list of names that follows our own JOIN. Alice joins only after it, so that her
    // JOIN is sent to us as a member of the channel.
    ASSERT_TRUE(ServeUntil([&] { return seen.Saw("366"); }));
    alice.Send("JOIN #orvex");
    alice.Send("PRIVMSG #orvex :hello there");
    ASSERT_TRUE(ServeUntil([&] { return seen.Saw("PRIVMSG"); }));
    // Alice sends her two lines back to back and nothing else is due, so the PRIVMSG is the last
    // message and her JOIN is the one just before it.
    const IrcMessage& message = seen.messages.back();
    EXPECT_EQ(message.source.nick, "alice");
    EXPECT_EQ(message.source.host, "127.0.0.1");
    // The colon is gone and the text with its space stays one parameter.
    EXPECT_EQ(message.params, (QByteArrayList{"#orvex", "hello there"}));
    EXPECT_EQ(seen.messages[seen.messages.size() - 2].command, "JOIN");
    EXPECT_TRUE(seen.endings.isEmpty());
    EXPECT_GT(connection.Traffic().sessionReceived, 0u);
}

// A connection that is up with a stand-in server, with what it reports.
class ConnectedTest : public ConnectedFixture {
protected:
    // The connection belongs to the base class, so it exists before this member is built and
    // outlives it. SetUp opens it later still, so the recorder sees the whole attempt.
    Recorder seen{connection};
};

// A flood is handed on a bounded chunk at a time, in order, and the event
// loop gets its turn between the chunks.
TEST_F(ConnectedTest, AFloodComesInBoundedBatchesWithTurnsBetween) {
    constexpr int kLines = 20000;
    std::string flood;
    for (int i = 0; i < kLines; ++i)
        flood += ":a!b@c PRIVMSG #c :line " + std::to_string(i) + "\r\n";
    // The lines come to 608,890 bytes: 20000 times 26 fixed bytes, plus 88,890 digits. The flood
    // must exceed four chunks, or a reader that takes one chunk at a time could finish in fewer
    // batches than the check below asks for.
    ASSERT_GT(flood.size(), 4u * IrcConnection::kChunkBytes);
    int turnsBetween = 0;
    QTimer turn;
    QObject::connect(&turn, &QTimer::timeout, [&] { ++turnsBetween; });
    // A timer with interval 0 fires as the event loop comes round, so its count shows how often
    // other work could have run during the flood.
    turn.start(0);
    ASSERT_TRUE(server.SendRaw(flood));
    ASSERT_TRUE(ServeUntil([&] { return seen.messages.size() == kLines; }));
    EXPECT_GE(seen.batches.size(), 4);
    // A queued read and the socket's own notice may share a turn, no more.
    EXPECT_GE(turnsBetween, seen.batches.size() / 2);
    // A step of 997 samples 21 lines, from 0 to 19940, which would show a lost or swapped stretch
    // without 20000 checks.
    for (int i = 0; i < kLines; i += 997)
        EXPECT_EQ(seen.messages[i].param(1), "line " + QByteArray::number(i));
}

TEST(ConnectionTest, EveryFailedAttemptSaysWhyOnce) {
    const RefusingPort refusing;
    // The system completes TCP connections to a listening socket by itself, and nothing here ever
    // reads from them. The TLS handshake thus starts and gets no answer.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    const struct {
        const char* description;
        QString host;
        std::uint16_t port;
        bool tls;
        Stage stage;
    } cases[] = {
        {"refused port", "127.0.0.1", refusing.port(), false, Stage::Connect},
        {"a name that does not resolve", "no-such-server.invalid", 6667, false, Stage::Lookup},
        {"a server that never answers the TLS handshake", "127.0.0.1", silent.serverPort(), true,
         Stage::TimedOut},
    };
    for (const auto& c : cases) {
        IrcConnection connection;
        // Short, so that the silent server is given up soon. The wait below allows 30 seconds, so
        // it is the connection that ends the attempt and not the test.
        connection.SetAttemptLimit(std::chrono::milliseconds(1500));
        Recorder seen(connection);
        ConnectionParameters parameters = LoopbackParameters(c.port);
        parameters.server = c.host;
        parameters.tls = c.tls;
        ASSERT_TRUE(connection.Open(parameters)) << c.description;
        ASSERT_TRUE(ServeUntil([&] { return !seen.endings.isEmpty(); }, 30000)) << c.description;
        // The condition is never true, so the event loop runs for the full 100 ms and a second
        // report would show up in the count below.
        ServeUntil([] { return false; }, 100); // nothing more follows
        ASSERT_EQ(seen.endings.size(), 1) << c.description;
        const ConnectionFailure& failure = seen.endings.front();
        EXPECT_EQ(failure.stage, c.stage) << c.description;
        EXPECT_FALSE(failure.wasConnected) << c.description;
        // Both sides are booleans: a timeout has no error text, while a failed lookup or a refused
        // port must bring one.
        EXPECT_EQ(failure.errorText.isEmpty(), c.stage == Stage::TimedOut)
            << c.description << ": " << failure.errorText.toStdString();
        // This holds for the silent server too: TCP alone does not count as connected when TLS is
        // asked for.
        EXPECT_EQ(seen.connects, 0) << c.description;
        EXPECT_FALSE(connection.IsActive()) << c.description;
    }
}

TEST_F(ConnectedTest, ALostConnectionSaysWhyAfterWhatCameBeforeIt) {
    ASSERT_TRUE(server.SendRaw("ERROR :Closing link\r\n"));
    // The line and the close may reach the client together. The wait below is for the ending
    // alone, so the check for ERROR shows that the line was handed on by then.
    server.Close();
    ASSERT_TRUE(ServeUntil([&] { return !seen.endings.isEmpty(); }));
    EXPECT_TRUE(seen.Saw("ERROR"));
    EXPECT_TRUE(seen.endings[0].wasConnected);
    EXPECT_EQ(seen.endings[0].stage, Stage::Lost);
    EXPECT_FALSE(seen.endings[0].errorText.isEmpty());
}

TEST_F(ConnectedTest, NothingIsReportedAfterClose) {
    const RefusingPort refusing;
    IrcConnection connecting;
    Recorder attempt(connecting);
    ASSERT_TRUE(connecting.Open(LoopbackParameters(refusing.port())));
    // Closed before the event loop has had a turn, so the refusal may still be on its way. The
    // attempt must stay silent through all the waiting below.
    connecting.Close();

    // Closing while a batch is handled drops the rest of what was received.
    QObject::connect(&connection, &IrcConnection::messagesReceived, [&] { connection.Close(); });
    std::string lines;
    for (int i = 0; i < 10000; ++i)
        lines += "PING :" + std::to_string(i) + "\r\n";
    ASSERT_TRUE(server.SendRaw(lines));
    // The recorder's slot was connected before the one that closes, so the first batch is recorded
    // before Close runs.
    ASSERT_TRUE(ServeUntil([&] { return !seen.batches.isEmpty(); }));
    EXPECT_TRUE(server.WaitForClose());
    // Gives any read that is still queued 200 ms to show up as a second batch.
    ServeUntil([] { return false; }, 200);
    EXPECT_EQ(seen.batches.size(), 1);
    EXPECT_TRUE(seen.endings.isEmpty());
    EXPECT_TRUE(attempt.endings.isEmpty());
    EXPECT_EQ(attempt.connects, 0);
}

// A server that listens on the IPv6 loopback only, reached by the address,
// bare or in brackets, and by a name that has no IPv4 address (the test
// command makes sure the system's hosts file has Debian's line for it).
TEST(ConnectionTest, AServerOnlyOnIpv6IsReachedByAddressAndByName) {
    NgircdOptions options;
    options.listenAddress = "::1";
    NgircdServer server(options);
    ASSERT_TRUE(server.IsRunning()) << server.Log();
    const QList<QHostAddress> named = QHostInfo::fromName(kIpv6OnlyName).addresses();
    // The whole list is compared, so an additional IPv4 address fails here as well. With one, the
    // last pass would no longer show that a name with only an IPv6 address works.
    ASSERT_EQ(named, QList<QHostAddress>{QHostAddress::LocalHostIPv6})
        << kIpv6OnlyName.toStdString()
        << " must name ::1 alone; scripts/setup.sh --test adds it to /etc/hosts";
    for (const QString& address : {u"::1"_qs, u"[::1]"_qs, kIpv6OnlyName}) {
        IrcConnection connection;
        Recorder seen(connection);
        ConnectionParameters parameters = LoopbackParameters(server.port(), "orvex");
        parameters.server = address;
        ASSERT_TRUE(connection.Open(parameters));
        EXPECT_TRUE(ServeUntil([&] { return seen.Saw("001") || !seen.endings.isEmpty(); }))
            << address.toStdString();
        EXPECT_TRUE(seen.Saw("001")) << address.toStdString();
    }
}

} // namespace
} // namespace orvex::test
