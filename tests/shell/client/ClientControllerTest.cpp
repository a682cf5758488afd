// SPDX-License-Identifier: GPL-3.0-or-later
// The client without a window: a QCoreApplication, the controller, a host
// that records what it is asked, and a stand-in server on loopback.
#include "shell/client/ClientController.h"

#include "conversation/TabList.h"
#include "irc/ConnectionFailure.h"
#include "irc/NetworkSettings.h"
#include "platform/store/RegistryKey.h"
#include "settings/ClientSettings.h"
#include "tests/platform/store/TemporaryStore.h"
#include "tests/support/LineSocket.h"
#include "tests/support/TestCertificates.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSslServer>
#include <QSslSocket>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace orvex::test {
namespace {

class RecordingHost final : public ClientHost {
public:
    void Beep() override {}
    void PlayNewMessageSound() override {}
    bool IsInBackground() const override { return true; }
    void ShowNotice(const QString& tab, const QString& text) override {
        notices << tab + u'|' + text;
    }
    bool ConfirmSendLines(qsizetype, const QString&) override { return true; }
    bool AskToTrust(const ConnectionParameters&, const ConnectionFailure&) override {
        ++trustAsked;
        return false;
    }
    void RunConnectCommands(const QStringList& commands) override { ran << commands; }
    void DeferredScroll() override { ++scrolls; }
    void StepDone() override { ++steps; }
    void EndProgram() override { ended = true; }

    QStringList notices;
    QStringList ran;
    int scrolls = 0;
    int steps = 0;
    int trustAsked = 0;
    bool ended = false;
};

bool ServeUntil(const std::function<bool()>& done) {
    QDeadlineTimer deadline(kEventLimit.count());
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

class ClientControllerTest : public testing::Test {
protected:
    void SetUp() override {
        RegistryKey key;
        key.WriteString(QStringLiteral("Server0"), QStringLiteral("127.0.0.1"));
        key.WriteNumber(QStringLiteral("Port0"), listener.port());
        key.WriteString(QStringLiteral("Nick"), QStringLiteral("me"));
        key.WriteNumber(QStringLiteral("Notify"), 1);
        ASSERT_TRUE(key.Commit());
        StartController();
    }

    // A run of the program, from the settings in the store.
    void StartController() {
        controller.reset();
        shown.clear();
        controller = std::make_unique<ClientController>(
            host, DataConnection::Establish{}, DataConnection::Release{}, std::chrono::seconds(5));
        TabList& tabs = controller->Session().Tabs();
        QObject::connect(&tabs, &TabList::lineAppended,
                         [this, &tabs](std::uint32_t index, const QString& fragment) {
                             shown << tabs.NameAt(index) + u'|' + fragment;
                         });
        tabs.Open(QStringLiteral("System"));
        tabs.SwitchTo(0);
        controller->Start(false);
    }

    bool Shown(const QString& tab, const QString& text) const {
        for (const QString& line : shown) {
            if (line.startsWith(tab + u'|') && line.contains(text))
                return true;
        }
        return false;
    }

    // The controller's connection is written by the event loop, which runs
    // while the stand-in waits.
    std::optional<std::string> ServerReads(const std::string& text) {
        std::optional<std::string> found;
        ServeUntil([&] {
            while (std::optional<std::string> line = server.ReadLine(0ms)) {
                if (line->find(text) != std::string::npos) {
                    found = line;
                    return true;
                }
            }
            return false;
        });
        return found;
    }

    void ConnectAndRegister() {
        controller->Connect();
        ASSERT_TRUE(ServeUntil([&] {
            if (std::optional<LineSocket> accepted = listener.Accept(10ms))
                server = std::move(*accepted);
            return server.IsOpen();
        }));
        ASSERT_TRUE(ServerReads("USER"));
        server.SendLine(":srv 001 me :Welcome");
        server.SendLine(":srv 422 me :No MOTD");
        ASSERT_TRUE(ServeUntil([&] { return controller->Session().IsConnected(); }));
    }

    TemporaryStore store;
    LoopbackListener listener;
    LineSocket server;
    RecordingHost host;
    std::unique_ptr<ClientController> controller;
    QStringList shown;
};

TEST_F(ClientControllerTest, TheCommandSequencesRunWithoutAWindow) {
    TabList& tabs = controller->Session().Tabs();
    controller->Disconnect();
    EXPECT_TRUE(Shown("System", "* You are now disconnected from server")) << "even while idle";
    controller->JoinChannels({QStringLiteral("#a")});
    EXPECT_GE(tabs.Find(QStringLiteral("#a")), 0) << "offline, the tab opens for the welcome";

    ASSERT_NO_FATAL_FAILURE(ConnectAndRegister());
    EXPECT_TRUE(ServerReads("JOIN #a")) << "registered, the open tabs are joined";
    EXPECT_GT(host.steps, 0) << "the window hears of every event";
    controller->JoinChannels({QStringLiteral("#b")});
    EXPECT_TRUE(ServerReads("JOIN #b"));

    tabs.Activate(QStringLiteral("#a"));
    controller->CloseShownTab();
    EXPECT_TRUE(ServerReads("PART #a"));
    EXPECT_GE(tabs.Find(QStringLiteral("#a")), 0) << "the tab waits for the server's PART";
    tabs.Open(QStringLiteral("alice"));
    tabs.Activate(QStringLiteral("alice"));
    controller->CloseShownTab();
    EXPECT_EQ(tabs.Find(QStringLiteral("alice")), -1) << "a private talk closes at once";
    EXPECT_EQ(tabs.CurrentName(), "System");

    controller->Quit(QString());
    EXPECT_TRUE(ServerReads("QUIT :Orvex - bye bye!"));
    EXPECT_TRUE(host.ended) << "the window goes, and the program";
    EXPECT_FALSE(controller->Session().IsConnected());
}

TEST_F(ClientControllerTest, ATimerRunsItsSlotAndTheWindowHearsOfIt) {
    controller->RunTimer(TimerId::DeferredScroll);
    EXPECT_EQ(host.scrolls, 1);
    EXPECT_EQ(host.steps, 1);
    controller->StartTimer(TimerId::DeferredScroll, 0);
    ASSERT_TRUE(ServeUntil([&] { return host.scrolls == 2; })) << "the timeout reaches its slot";
    EXPECT_FALSE(controller->IsTimerActive(TimerId::DeferredScroll)) << "it fires once";
}

TEST_F(ClientControllerTest, NoticesGoThroughTheHostWhileTheWindowIsInTheBackground) {
    controller->NotifyUser(QStringLiteral("bob"), QStringLiteral("bob: psst"), NotifyKind::Line);
    EXPECT_EQ(host.notices, QStringList{"bob|bob: psst"});
    controller->Settings().Notify = 0;
    controller->NotifyUser(QStringLiteral("bob"), QStringLiteral("bob: off"), NotifyKind::Line);
    EXPECT_EQ(host.notices.size(), 1) << "turned off";
}

// A TLS server that states a strict transport policy for its own port in
// its capabilities and registers whoever ends the negotiation.
class PolicyServer {
public:
    explicit PolicyServer(const CertificateFiles& own) {
        server_.setSslConfiguration(ServingConfiguration(own));
        QObject::connect(&server_, &QTcpServer::pendingConnectionAvailable, [this] {
            auto* client = qobject_cast<QSslSocket*>(server_.nextPendingConnection());
            ++registered;
            QObject::connect(client, &QSslSocket::readyRead, [this, client] { Answer(client); });
        });
        server_.listen(QHostAddress::LocalHost);
    }
    std::uint16_t port() const { return server_.serverPort(); }
    int registered = 0; // connections through the handshake

private:
    void Answer(QSslSocket* client) {
        while (client->canReadLine()) {
            const QByteArray line = client->readLine().trimmed();
            if (line.startsWith("CAP LS"))
                client->write("CAP * LS :sts=port=" + QByteArray::number(port()) +
                              ",duration=3600\r\n");
            else if (line == "CAP END")
                client->write(":tls.test 001 me :Welcome\r\n:tls.test 422 me :No MOTD\r\n");
        }
    }

    QSslServer server_;
};

class StrictTransportTest : public ClientControllerTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(certificates.IsValid()) << certificates.Log();
        qputenv("SSL_CERT_FILE", QByteArray::fromStdString(certificates.AuthorityFile()));
        ClientControllerTest::SetUp();
    }
    void TearDown() override { qunsetenv("SSL_CERT_FILE"); }

    TestCertificates certificates;
};

// A policy heard in clear text sends this run over TLS to its port; the
// policy the server states there is kept, so the next run never speaks
// clear text to the host, while the stored server stays as the user set it.
TEST_F(StrictTransportTest, APolicyOverTlsSendsEveryLaterClearTextStartToTheTlsPort) {
    const std::optional<CertificateFiles> files = certificates.Make(CertificateKind::Signed);
    ASSERT_TRUE(files) << certificates.Log();
    PolicyServer tls(*files);
    controller->Connect();
    ASSERT_TRUE(ServeUntil([&] {
        if (std::optional<LineSocket> accepted = listener.Accept(10ms))
            server = std::move(*accepted);
        return server.IsOpen();
    }));
    ASSERT_TRUE(ServerReads("CAP LS"));
    server.SendLine(":srv CAP * LS :sts=port=" + std::to_string(tls.port()));
    EXPECT_TRUE(ServeUntil([&] {
        return controller->Session().IsConnected() && tls.registered == 1;
    })) << "the same run goes over TLS at once";
    EXPECT_TRUE(Shown("System", "asks for secure connections only; connecting again over TLS"));
    EXPECT_TRUE(ServeUntil([&] { return controller->Session().Facts().registration.registered; }));

    StartController();
    controller->Connect();
    EXPECT_TRUE(ServeUntil([&] { return tls.registered == 2; }))
        << "a new run, from the store: TLS to the policy's port";
    EXPECT_TRUE(ServeUntil([&] { return controller->Session().IsConnected(); }));
    EXPECT_FALSE(listener.Accept(0ms)) << "nothing reached the clear-text port";
    const NetworkServer stored = controller->Settings().CurrentNetwork().servers.front();
    EXPECT_EQ(stored.port, listener.port());
    EXPECT_FALSE(stored.tls);
}

// Under a policy a certificate that fails the checks cannot be clicked
// through: no question, a line that says why.
TEST_F(StrictTransportTest, UnderAPolicyACertificateThatFailsIsNotOfferedForTrust) {
    const std::optional<CertificateFiles> files = certificates.Make(CertificateKind::SelfSigned);
    ASSERT_TRUE(files) << certificates.Log();
    PolicyServer tls(*files);
    controller->Settings().KeepStsPolicy(QStringLiteral("127.0.0.1"), tls.port(), 3600);
    controller->Connect();
    EXPECT_TRUE(ServeUntil([&] {
        return Shown("System",
                     "its certificate must pass the checks; it cannot be trusted by hand");
    }));
    EXPECT_EQ(host.trustAsked, 0);
    EXPECT_FALSE(listener.Accept(0ms));

    controller->Settings().KeepStsPolicy(QStringLiteral("127.0.0.1"), tls.port(), 0);
    controller->Connect();
    EXPECT_TRUE(ServeUntil([&] {
        if (std::optional<LineSocket> accepted = listener.Accept(10ms))
            server = std::move(*accepted);
        return server.IsOpen();
    })) << "a policy withdrawn (duration 0) leaves the server as stored";
}

} // namespace
} // namespace orvex::test
