// SPDX-License-Identifier: GPL-3.0-or-later
// TLS against a real ngircd serving certificates the test made: the checks
// refuse what they must before a line is written, and a certificate the
// user trusted for the slot gets in while a changed one does not.
#include "events/FailureText.h"
#include "irc/IrcConnection.h"
#include "settings/ClientSettings.h"
#include "tests/platform/store/TemporaryStore.h"
#include "tests/support/LoopbackConnection.h"
#include "tests/support/NgircdServer.h"
#include "tests/support/TestCertificates.h"

#include <QSslCertificate>
#include <QSslError>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace orvex::test {
namespace {

using Stage = ConnectionFailure::Stage;

struct Outcome {
    bool welcomed = false;
    std::optional<ConnectionFailure> failure;
};

class TlsConnectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(certificates.IsValid()) << certificates.Log();
        // The test's authority is added the way a user adds a private one.
        ::setenv("SSL_CERT_FILE", certificates.AuthorityFile().c_str(), 1);
        FirstServer(settings.CurrentNetwork()).host = QStringLiteral("localhost");
        FirstServer(settings.CurrentNetwork()).tls = true;
        settings.Nick = QStringLiteral("secure");
    }
    void TearDown() override { ::unsetenv("SSL_CERT_FILE"); }

    // A server for the certificate of that kind; its files in `files`.
    std::unique_ptr<NgircdServer> Serve(CertificateKind kind, CertificateFiles& files) {
        const std::optional<CertificateFiles> made = certificates.Make(kind);
        EXPECT_TRUE(made) << certificates.Log();
        files = made.value_or(CertificateFiles{});
        auto server = std::make_unique<NgircdServer>(ServingTls(files));
        EXPECT_TRUE(server->IsRunning()) << server->Log();
        FirstServer(settings.CurrentNetwork()).port = server->tlsPort();
        return server;
    }

    // One attempt with the settings as they stand, to the welcome or the end.
    Outcome Attempt() {
        IrcConnection connection;
        Outcome outcome;
        QObject::connect(&connection, &IrcConnection::messagesReceived,
                         [&](const QList<IrcMessage>& batch) {
                             for (const IrcMessage& message : batch)
                                 outcome.welcomed |= message.command == "001";
                         });
        QObject::connect(&connection, &IrcConnection::ended,
                         [&](const ConnectionFailure& failure) { outcome.failure = failure; });
        EXPECT_TRUE(connection.Open(settings.CurrentConnectionParameters()));
        EXPECT_TRUE(ServeUntil([&] { return outcome.welcomed || outcome.failure.has_value(); }));
        connection.Close();
        return outcome;
    }

    // Whether the client got as far as registering: ngircd logs every user
    // it registers, and the log is whole once it has stopped.
    static bool Registered(NgircdServer& server) {
        server.Stop();
        return server.Log().find("\" registered (") != std::string::npos;
    }

    TestCertificates certificates;
    TemporaryStore store;
    ClientSettings settings;
};

TEST_F(TlsConnectionTest, ACertificateFromAnAddedAuthorityIsAccepted) {
    CertificateFiles files;
    const auto server = Serve(CertificateKind::Signed, files);
    const Outcome outcome = Attempt();
    EXPECT_TRUE(outcome.welcomed);
    EXPECT_FALSE(outcome.failure.has_value());
    EXPECT_TRUE(Registered(*server));
}

TEST_F(TlsConnectionTest, AnUntrustedCertificateIsRefusedWithItsReasonBeforeAnythingIsSent) {
    const struct {
        CertificateKind kind;
        QSslError::SslError reason;
    } cases[] = {
        {CertificateKind::SelfSigned, QSslError::SelfSignedCertificate},
        {CertificateKind::WrongHost, QSslError::HostNameMismatch},
        {CertificateKind::Expired, QSslError::CertificateExpired},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QSslError(c.reason).errorString().toStdString());
        CertificateFiles files;
        const auto server = Serve(c.kind, files);
        const Outcome outcome = Attempt();
        EXPECT_FALSE(outcome.welcomed);
        ASSERT_TRUE(outcome.failure.has_value());
        EXPECT_EQ(outcome.failure->stage, Stage::Untrusted);
        EXPECT_EQ(outcome.failure->certificateProblems,
                  QStringList{QSslError(c.reason).errorString()});
        EXPECT_EQ(outcome.failure->fingerprint, Fingerprint(files));
        // What "System" says: the host, the reason and the fingerprint.
        const QString line = FailureText(QStringLiteral("localhost"), *outcome.failure);
        EXPECT_TRUE(line.contains(QStringLiteral("localhost"))) << line.toStdString();
        EXPECT_TRUE(line.contains(QSslError(c.reason).errorString())) << line.toStdString();
        EXPECT_TRUE(line.contains(QString::fromLatin1(Fingerprint(files)))) << line.toStdString();
        EXPECT_FALSE(Registered(*server)) << server->Log();
    }
}

TEST_F(TlsConnectionTest, ATrustedCertificateGetsInAndAChangedOneIsRefusedAgain) {
    CertificateFiles first;
    auto server = Serve(CertificateKind::SelfSigned, first);
    const Outcome refused = Attempt();
    ASSERT_TRUE(refused.failure.has_value());
    ASSERT_EQ(refused.failure->stage, Stage::Untrusted);

    // What the shell does when the user answers Trust.
    const NetworkServer& asked = FirstServer(settings.CurrentNetwork());
    ASSERT_TRUE(settings.TrustCertificate(asked.host, asked.port, refused.failure->fingerprint));
    const Outcome trusted = Attempt();
    EXPECT_TRUE(trusted.welcomed);
    EXPECT_FALSE(trusted.failure.has_value());
    EXPECT_TRUE(Registered(*server));

    // The same host and slot, another key and certificate.
    CertificateFiles changed;
    server = Serve(CertificateKind::SelfSigned, changed);
    const Outcome again = Attempt();
    EXPECT_FALSE(again.welcomed);
    ASSERT_TRUE(again.failure.has_value());
    EXPECT_EQ(again.failure->stage, Stage::Untrusted);
    EXPECT_EQ(again.failure->fingerprint, Fingerprint(changed));
    EXPECT_NE(again.failure->fingerprint, Fingerprint(first));
    EXPECT_FALSE(Registered(*server));
}

} // namespace
} // namespace orvex::test
