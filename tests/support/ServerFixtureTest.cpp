// SPDX-License-Identifier: GPL-3.0-or-later
// The fixture's TLS and address options, checked with Qt's own TLS socket:
// the end-to-end tests trust the reasons they see only if each test
// certificate fails for exactly its own reason.

#include "tests/platform/shell/TestApplication.h"
#include "tests/support/InspircdServer.h"
#include "tests/support/LineSocket.h"
#include "tests/support/NgircdServer.h"
#include "tests/support/TestCertificates.h"

#include <QSslConfiguration>
#include <QSslSocket>

#include <gtest/gtest.h>

namespace orvex::test {
namespace {

// Checks the servers and certificates that other tests build on, by talking to real server
// processes. The certificate tests use this fixture, which makes a fresh authority for each test;
// Connect() does a TLS handshake with that authority trusted and returns a Handshake that records
// the outcome. The address and capability tests need no certificates, so they are plain TESTs that
// speak IRC over a LineSocket.
class ServerFixture : public ::testing::Test {
protected:
    // Qt delivers the socket's signals through an event loop, which needs an application object.
    static void SetUpTestSuite() { EnsureApplication(); }

    // A fatal failure in SetUp() makes gtest skip the test body, so no test runs without an
    // authority.
    void SetUp() override { ASSERT_TRUE(certificates.IsValid()) << certificates.Log(); }

    TestCertificates certificates;
};

struct Handshake {
    bool encrypted = false;
    // Bare error codes, so that a whole list can be compared with the expected one.
    QList<QSslError::SslError> errors;
    QByteArray received;
};

// Connects to 127.0.0.1 as "localhost" with the test authority trusted,
// registers once encrypted, and keeps what the server answers.
Handshake Connect(std::uint16_t port, const std::string& authority) {
    QSslSocket socket;
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // Added to a copy of the default configuration, so the authority is trusted by this socket
    // alone.
    configuration.addCaCertificates(QString::fromStdString(authority));
    socket.setSslConfiguration(configuration);
    Handshake result;
    bool ended = false;
    // The errors are only recorded. As ignoreSslErrors() is not called, Qt drops the connection
    // after them and encrypted is not emitted.
    QObject::connect(&socket, &QSslSocket::sslErrors, [&](const QList<QSslError>& errors) {
        for (const QSslError& error : errors)
            result.errors.append(error.error());
    });
    QObject::connect(&socket, &QSslSocket::encrypted, [&] {
        result.encrypted = true;
        socket.write("NICK fixture\r\nUSER fixture 0 * :Fixture\r\n");
    });
    QObject::connect(&socket, &QSslSocket::readyRead, [&] {
        result.received += socket.readAll();
        // The search covers everything received so far, since the welcome may be split between two
        // reads.
        ended = result.received.contains(" 001 ");
    });
    // A refused handshake ends here or in errorOccurred, which spares the test the full time
    // limit.
    QObject::connect(&socket, &QSslSocket::disconnected, [&] { ended = true; });
    QObject::connect(&socket, &QSslSocket::errorOccurred, [&] { ended = true; });
    // The address is where to connect, the last argument the name the certificate must carry. That
    // is why a certificate for another host fails with HostNameMismatch although the address is
    // reachable.
    socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), port, QStringLiteral("localhost"));
    ProcessEventsUntil([&] { return ended; }, static_cast<int>(kEventLimit.count()));
    return result;
}

TEST_F(ServerFixture, EachTestCertificateIsRefusedForItsOwnReasonOnly) {
    // Signed is the control: with no expected errors it must encrypt and register, which shows
    // that the other rows fail because of their certificates and not the setup.
    const struct {
        CertificateKind kind;
        QList<QSslError::SslError> errors;
    } cases[] = {
        {CertificateKind::Signed, {}},
        {CertificateKind::SelfSigned, {QSslError::SelfSignedCertificate}},
        {CertificateKind::WrongHost, {QSslError::HostNameMismatch}},
        {CertificateKind::Expired, {QSslError::CertificateExpired}},
    };
    for (const auto& test : cases) {
        // Names the failing row by its enum value, for example 2 for WrongHost.
        SCOPED_TRACE(static_cast<int>(test.kind));
        const std::optional<CertificateFiles> files = certificates.Make(test.kind);
        ASSERT_TRUE(files) << certificates.Log();
        NgircdServer server(ServingTls(*files));
        ASSERT_TRUE(server.IsRunning()) << server.Log();
        ASSERT_NE(server.tlsPort(), 0);

        const Handshake handshake = Connect(server.tlsPort(), certificates.AuthorityFile());
        // The lists must be equal, so a second, unexpected error fails the test as well.
        EXPECT_EQ(handshake.errors, test.errors);
        EXPECT_EQ(handshake.encrypted, test.errors.isEmpty());
        EXPECT_EQ(handshake.received.contains(" 001 fixture "), test.errors.isEmpty())
            << handshake.received.toStdString();
    }
}

TEST_F(ServerFixture, EveryCallMakesAnotherCertificate) {
    // Both are of the same kind, so only what Make() creates anew can tell them apart.
    const std::optional<CertificateFiles> first = certificates.Make(CertificateKind::SelfSigned);
    const std::optional<CertificateFiles> second = certificates.Make(CertificateKind::SelfSigned);
    ASSERT_TRUE(first && second) << certificates.Log();
    const QList<QSslCertificate> a =
        QSslCertificate::fromPath(QString::fromStdString(first->certificate));
    const QList<QSslCertificate> b =
        QSslCertificate::fromPath(QString::fromStdString(second->certificate));
    // A self-signed certificate has no chain, so each file holds exactly one.
    ASSERT_EQ(a.size(), 1);
    ASSERT_EQ(b.size(), 1);
    EXPECT_NE(a[0].digest(QCryptographicHash::Sha256), b[0].digest(QCryptographicHash::Sha256));
}

TEST(ServerAddress, AServerOnTheIpv6LoopbackListensThereOnly) {
    NgircdOptions options;
    options.listenAddress = "::1";
    NgircdServer server(options);
    ASSERT_TRUE(server.IsRunning()) << server.Log();
    std::optional<LineSocket> socket = LineSocket::Connect("::1", server.port());
    ASSERT_TRUE(socket);
    socket->SendLine("NICK sixer");
    socket->SendLine("USER sixer 0 * :IPv6 user");
    EXPECT_TRUE(socket->WaitForLine(" 001 sixer "));
    // The same port on the IPv4 loopback must refuse, which shows that listenAddress replaces the
    // default and does not add to it.
    EXPECT_FALSE(LineSocket::Connect("127.0.0.1", server.port()));
}

// The client's capability tests rely on what this server offers.
TEST(ServerCapabilities, InspircdOffersTheCapabilitiesOfTodayAndRegisters) {
    InspircdServer server;
    ASSERT_TRUE(server.IsRunning()) << server.Log();
    std::optional<LineSocket> socket = LineSocket::ConnectLoopback(server.port());
    ASSERT_TRUE(socket);
    // Sent ahead of NICK and USER, so the server holds registration open until CAP END; 302 is the
    // negotiation version the client claims.
    socket->SendLine("CAP LS 302");
    socket->SendLine("NICK capper");
    socket->SendLine("USER capper 0 * :Capabilities");
    const std::optional<std::string> offered = socket->WaitForLine(" CAP * LS ");
    ASSERT_TRUE(offered);
    // EXPECT rather than ASSERT, so one run reports every missing capability.
    for (const char* capability : {"multi-prefix", "server-time", "message-tags", "away-notify",
                                   "account-notify", "extended-join", "chghost", "cap-notify",
                                   "userhost-in-names"})
        EXPECT_NE(offered->find(capability), std::string::npos) << capability << ": " << *offered;
    socket->SendLine("CAP END");
    EXPECT_TRUE(socket->WaitForLine(" 001 capper "));
}

} // namespace
} // namespace orvex::test
