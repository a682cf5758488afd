// SPDX-License-Identifier: GPL-3.0-or-later
// The connection through a proxy to a real server: the proxy is given the
// server's name, and a login it asks for.
#include "irc/IrcConnection.h"
#include "tests/support/ConnectProxy.h"
#include "tests/support/DanteProxy.h"
#include "tests/support/LoopbackConnection.h"
#include "tests/support/NgircdServer.h"

#include <gtest/gtest.h>

#include <optional>

namespace orvex::test {
namespace {

// Runs whole connection attempts through a proxy to a real IRC server and checks how they end.
// ThroughProxy builds the parameters, and Attempt opens a connection with them and serves events
// until a welcome or a failure fills an Outcome. The tests then compare that result with what the
// proxy itself recorded. Both fields stay unset while an attempt is undecided.
struct Outcome {
    bool welcomed = false;
    std::optional<ConnectionFailure> failure;
};

// One attempt to the welcome or the end; the negotiation ends at once, as
// the handlers end it when nothing is wanted.
Outcome Attempt(const ConnectionParameters& parameters) {
    IrcConnection connection;
    Outcome outcome;
    // Both handlers write to the local outcome by reference, and they run while ServeUntil below
    // serves events.
    QObject::connect(&connection, &IrcConnection::messagesReceived,
                     [&](const QList<IrcMessage>& batch) {
                         // A server that knows CAP holds back its 001 until the negotiation ends,
                         // so without this call the welcome would not come.
                         connection.EndCapabilityNegotiation();
                         for (const IrcMessage& message : batch)
                             outcome.welcomed |= message.command == "001";
                     });
    QObject::connect(&connection, &IrcConnection::ended,
                     [&](const ConnectionFailure& failure) { outcome.failure = failure; });
    // A true result only means that the attempt has started. A refusal by the proxy comes later
    // through the ended signal, as the wrong login shows.
    EXPECT_TRUE(connection.Open(parameters));
    EXPECT_TRUE(ServeUntil([&] { return outcome.welcomed || outcome.failure.has_value(); }));
    connection.Close();
    return outcome;
}

ConnectionParameters ThroughProxy(std::uint16_t serverPort, std::uint16_t proxyPort,
                                  QString user = {}, QString password = {}) {
    ConnectionParameters parameters = LoopbackParameters(serverPort);
    // A name instead of an address, so that the proxy's request shows who was left to resolve it.
    parameters.server = QStringLiteral("localhost");
    parameters.proxy = {ConnectionProxy::Kind::HttpConnect, QStringLiteral("127.0.0.1"), proxyPort,
                        std::move(user), std::move(password)};
    return parameters;
}

TEST(ProxyConnection, AnHttpProxyTunnelsToTheServerByItsName) {
    NgircdServer ngircd;
    ASSERT_TRUE(ngircd.IsRunning()) << ngircd.Log();
    ConnectProxy proxy;
    const Outcome outcome = Attempt(ThroughProxy(ngircd.port(), proxy.port()));
    EXPECT_TRUE(outcome.welcomed) << (outcome.failure ? outcome.failure->errorText.toStdString()
                                                      : std::string());
    ASSERT_EQ(proxy.Requests().size(), 1);
    // The blank after the port closes the comparison; without it a longer number beginning with
    // the same digits would match too.
    EXPECT_TRUE(proxy.Requests().first().startsWith(
        "CONNECT localhost:" + QByteArray::number(ngircd.port()) + " "))
        << proxy.Requests().first().toStdString();
}

// A real SOCKS5 proxy, given the server's name to resolve.
TEST(ProxyConnection, ASocks5ProxyTakesTheConnectionToTheServer) {
    NgircdServer ngircd;
    ASSERT_TRUE(ngircd.IsRunning()) << ngircd.Log();
    DanteProxy dante;
    ASSERT_TRUE(dante.IsRunning()) << dante.Log();
    ConnectionParameters parameters = ThroughProxy(ngircd.port(), dante.port());
    // ThroughProxy sets up an HTTP proxy; only the kind changes for SOCKS5, host and port stay.
    parameters.proxy.kind = ConnectionProxy::Kind::Socks5;
    const Outcome outcome = Attempt(parameters);
    EXPECT_TRUE(outcome.welcomed) << (outcome.failure ? outcome.failure->errorText.toStdString()
                                                      : std::string())
                                  << dante.Log();
    // The welcome alone would also come over a direct connection. The server's port in the proxy's
    // log shows that the way led through it.
    EXPECT_NE(dante.Log().find(std::to_string(ngircd.port())), std::string::npos) << dante.Log();
}

TEST(ProxyConnection, AProxyLoginIsGivenAndAWrongOneEndsTheAttempt) {
    NgircdServer ngircd;
    ASSERT_TRUE(ngircd.IsRunning()) << ngircd.Log();
    ConnectProxy proxy("proxyuser", "proxypass");
    const Outcome right =
        Attempt(ThroughProxy(ngircd.port(), proxy.port(), "proxyuser", "proxypass"));
    EXPECT_TRUE(right.welcomed) << (right.failure ? right.failure->errorText.toStdString()
                                                  : std::string());
    // Only the password differs from the attempt before, against the same proxy and server, so the
    // failure must come from the login. It has to carry a text that can be shown to the user.
    const Outcome wrong = Attempt(ThroughProxy(ngircd.port(), proxy.port(), "proxyuser", "nope"));
    EXPECT_FALSE(wrong.welcomed);
    ASSERT_TRUE(wrong.failure.has_value());
    EXPECT_FALSE(wrong.failure->errorText.isEmpty());
}

} // namespace
} // namespace orvex::test
