// SPDX-License-Identifier: GPL-3.0-or-later
// Registration end to end: the handlers on a real connection to a real
// server, as in the main window.
#include "irc/Capabilities.h"
#include "tests/events/EventFixture.h"
#include "tests/support/InspircdServer.h"
#include "tests/support/NgircdServer.h"
#include "tests/support/ScriptedPeer.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/TestCertificates.h"

#include <QSslServer>
#include <QSslSocket>

#include <algorithm>
#include <fstream>

namespace orvex::test {
namespace {

class RegistrationTest : public EventFixture {
protected:
    // The settings' nick "me" on the server at port, registered or not.
    void StartAttempt(std::uint16_t port) {
        FirstServer(context.settings.CurrentNetwork()).host = "127.0.0.1";
        FirstServer(context.settings.CurrentNetwork()).port = port;
        handle::StartAttempt(context);
    }
    bool Registered() {
        return ServeUntil([&] { return context.session.Facts().registration.registered; });
    }
    // Anywhere in the tab's view: a burst after it may push a line out of
    // the few that the tab's record keeps.
    bool ServeUntilShown(const QString& tab, const QString& text) {
        return ServeUntil([&] {
            const int index = context.session.Tabs().Find(tab);
            const HtmlView* view = index < 0 ? nullptr : context.tabs.PaneAt(index).view.window.data();
            return view != nullptr && view->toPlainText().contains(text);
        });
    }
};

// Two peers hold "me" and "me_": the client registers as "me__", and the
// server's word is what the client then believes, in a channel too.
TEST_F(RegistrationTest, ANickInUseFallsBackAndTheFallbackIsUsedEverywhere) {
    NgircdServer ngircd;
    ASSERT_TRUE(ngircd.IsRunning()) << ngircd.Log();
    ScriptedPeer first;
    ScriptedPeer second;
    ASSERT_TRUE(first.Register(ngircd.port(), "me"));
    ASSERT_TRUE(second.Register(ngircd.port(), "me_"));
    StartAttempt(ngircd.port());
    ASSERT_TRUE(Registered());
    EXPECT_EQ(context.session.Facts().ownNick, "me__");
    EXPECT_EQ(context.settings.Nick, "me") << "the stored nick stays the user's";
    EXPECT_EQ(context.connection.OwnNick(), "me__");

    context.connection.SendJoin("#fallback");
    ASSERT_TRUE(ServeUntil([&] { return context.session.Tabs().Find("#fallback") > 0; }));
    first.Send("JOIN #fallback");
    first.Send("PRIVMSG #fallback :hello me__");
    ASSERT_TRUE(ServeUntilShown("#fallback", "hello me__"));
    EXPECT_TRUE(context.members.NicksIn("#fallback").contains("me__"));
}

// The network's own alternatives come before the fallbacks of the nick.
TEST_F(RegistrationTest, ANickInUseTriesTheNetworksAlternativesInTheirOrder) {
    NgircdServer ngircd;
    ASSERT_TRUE(ngircd.IsRunning()) << ngircd.Log();
    ScriptedPeer first;
    ScriptedPeer second;
    ASSERT_TRUE(first.Register(ngircd.port(), "me"));
    ASSERT_TRUE(second.Register(ngircd.port(), "other"));
    context.settings.CurrentNetwork().identity.alternativeNicks = {"other", "third"};
    StartAttempt(ngircd.port());
    ASSERT_TRUE(Registered());
    EXPECT_EQ(context.session.Facts().ownNick, "third");
    EXPECT_EQ(context.session.Facts().registration.refusedNicks, 2);
}

// A network's first server refuses: the next attempt goes to its second,
// which registers us and is joined to the network's channels, a key given
// where one is stored.
TEST_F(RegistrationTest, TheNetworksServersAreTriedInTurnAndItsChannelsJoinedWithTheirKeys) {
    NgircdServer ngircd;
    ASSERT_TRUE(ngircd.IsRunning()) << ngircd.Log();
    ScriptedPeer owner;
    ASSERT_TRUE(owner.Register(ngircd.port(), "owner"));
    owner.Send("JOIN #keyed");
    owner.Send("MODE #keyed +k sesame");
    ASSERT_TRUE(owner.WaitFor("+k"));
    const RefusingPort refusing;
    Network& network = context.settings.CurrentNetwork();
    network.servers = {{"127.0.0.1", refusing.port()}, {"127.0.0.1", ngircd.port()}};
    network.channels = {{"#open", {}}, {"#keyed", "sesame"}, {"#two words", {}}};

    handle::StartAttempt(context);
    ASSERT_TRUE(ServeUntil([&] { return context.session.Reconnect().EndedConnections() == 1; }));
    EXPECT_EQ(context.settings.CurrentServerIndex(), 1u);
    handle::StartAttempt(context); // the reconnect timer's work
    ASSERT_TRUE(Registered());
    ASSERT_TRUE(ServeUntil([&] {
        return context.session.Tabs().Find("#open") > 0 &&
               context.session.Tabs().Find("#keyed") > 0;
    })) << ngircd.Log();
    EXPECT_TRUE(owner.WaitFor("JOIN")) << "the owner sees us come in";
    EXPECT_LT(context.session.Tabs().Find("#two words"), 0);
}

// Every nick of the four taken: registration waits, says how to go on, and
// a /nick of the user's gets in and becomes the stored nick.
TEST_F(RegistrationTest, WhenEveryNickIsTakenTheUserChoosesAnother) {
    NgircdServer ngircd;
    ASSERT_TRUE(ngircd.IsRunning()) << ngircd.Log();
    ScriptedPeer holders[4];
    const char* nicks[] = {"me", "me_", "me__", "me1"};
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(holders[i].Register(ngircd.port(), nicks[i]));
    StartAttempt(ngircd.port());
    ASSERT_TRUE(ServeUntilShown("System", "Every nick tried was taken"));
    EXPECT_FALSE(context.session.Facts().registration.registered);
    EXPECT_EQ(context.session.Facts().registration.refusedNicks, 4);

    context.session.Facts().requestedNick = "chosen";
    context.connection.SendNick("chosen");
    ASSERT_TRUE(Registered());
    EXPECT_EQ(context.session.Facts().ownNick, "chosen");
    EXPECT_EQ(context.settings.Nick, "chosen");
}

// ngircd asks for CAP END and offers next to nothing; registration takes
// what there is and goes on, saying that the slot's login cannot be used.
TEST_F(RegistrationTest, AServerThatOffersLittleStillRegistersAndSaysTheLoginIsMissing) {
    NgircdServer ngircd;
    ASSERT_TRUE(ngircd.IsRunning()) << ngircd.Log();
    context.settings.CurrentNetwork().login.account = "jilles";
    context.settings.CurrentNetwork().login.accountPassword = "sesame";
    StartAttempt(ngircd.port());
    EXPECT_TRUE(ServeUntilShown("System", "offers no account login"));
    ASSERT_TRUE(Registered());
    for (const QByteArray& granted : context.session.Facts().registration.enabled)
        EXPECT_TRUE(kWantedCapabilities.contains(granted)) << granted.toStdString();
}

// One InspIRCd run (it completes each registration only on its once a second
// check): the capabilities of today granted, and one channel whatever the
// case of its name or of our nick.
TEST_F(RegistrationTest, InspircdGrantsTheCapabilitiesAndNamesFollowItsCaseMapping) {
    InspircdServer inspircd;
    ASSERT_TRUE(inspircd.IsRunning()) << inspircd.Log();
    StartAttempt(inspircd.port());
    ASSERT_TRUE(Registered()) << RecentOf("System").join(u"\n").toStdString();
    QByteArrayList granted = context.session.Facts().registration.enabled;
    std::sort(granted.begin(), granted.end());
    QByteArrayList wanted = kWantedCapabilities;
    wanted.removeAll("znc.in/self-message"); // a bouncer's, which InspIRCd is not
    std::sort(wanted.begin(), wanted.end());
    EXPECT_EQ(granted, wanted);
    EXPECT_EQ(context.session.Facts().server.network, InspircdServer::kNetwork);

    context.connection.SendJoin("#Orvex");
    ASSERT_TRUE(ServeUntil([&] { return context.session.Tabs().Find("#Orvex") > 0; }));
    context.connection.SendJoin("#orvex");
    context.connection.SendPrivmsg("#ORVEX", "one tab");
    ScriptedPeer peer;
    ASSERT_TRUE(peer.Register(inspircd.port(), "peer"));
    peer.Send("JOIN #oRvEx");
    peer.Send("PRIVMSG #orVEX :seen in the one tab");
    ASSERT_TRUE(ServeUntilShown("#Orvex", "seen in the one tab"));
    EXPECT_EQ(context.session.Tabs().Count(), 2u);
    // extended-join and multi-prefix reach the member list as plain nicks.
    EXPECT_EQ(context.members.NicksIn("#orvex"), QByteArrayList({"me", "peer"}));
    EXPECT_EQ(context.members.PrefixesOf("me", "#orvex"), "@")
        << RecentOf("#Orvex").join(u'\n').toStdString();
    // +j takes its parameter by the server's CHANMODES, so the +o after it
    // gives its status to the right nick.
    ASSERT_TRUE(context.session.Facts().server.setParameterModes.contains('j'));
    context.connection.SendMode("#orvex", "+jo 3:5 peer");
    EXPECT_TRUE(ServeUntil([&] { return context.members.PrefixesOf("peer", "#orvex") == "@"; }))
        << RecentOf("#Orvex").join(u'\n').toStdString();

    // Our nick in other letters is still ours.
    context.session.Facts().requestedNick = "ME";
    context.connection.SendNick("ME");
    ASSERT_TRUE(ServeUntil([&] { return context.session.Facts().ownNick == "ME"; }));
    peer.Send("PRIVMSG ME :private");
    ASSERT_TRUE(ServeUntil([&] { return context.session.Tabs().Find("peer") > 0; }));
}

// The login on a scripted server, since real ones have accounts only with
// services: it works, it is refused, or the server has none to offer; the
// registration goes on each time, and the password is never shown.
TEST_F(RegistrationTest, AnAccountLoginWorksOrSaysWhyNotAndRegistrationGoesOn) {
    const struct {
        const char* description;
        ScriptedCapabilities server;
        const char* password;
        const char* shown;
        bool triesPlain;
    } rows[] = {
        {"logged in", {"multi-prefix sasl=PLAIN,EXTERNAL", "", "jilles", "sesame"}, "sesame",
         "SASL authentication successful", true},
        {"wrong password", {"sasl=PLAIN", "", "jilles", "sesame"}, "wrong",
         "Logging in to the account failed (SASL authentication failed); going on without it",
         true},
        {"no SASL offered", {"multi-prefix", "", "", ""}, "sesame",
         "127.0.0.1 offers no account login (SASL); going on without it", false},
        {"SASL refused", {"sasl", "sasl", "", ""}, "sesame",
         "127.0.0.1 offers no account login (SASL); going on without it", false},
        {"no PLAIN among the mechanisms", {"sasl=EXTERNAL", "", "", ""}, "sesame",
         "127.0.0.1 offers no account login (SASL); going on without it", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.description);
        ScriptedServer scripted(row.server);
        context.connection.Close();
        context.settings.CurrentNetwork().login.account = "jilles";
        context.settings.CurrentNetwork().login.accountPassword = row.password;
        StartAttempt(scripted.port());
        EXPECT_TRUE(ServeUntilShown("System", row.shown));
        EXPECT_TRUE(Registered());
        EXPECT_TRUE(ServeUntil([&] { return scripted.IsRegistered(); }));
        EXPECT_EQ(scripted.HasReceived("AUTHENTICATE PLAIN"), row.triesPlain);
        const HtmlView* system = context.tabs.PaneAt(0).view.window.data();
        EXPECT_FALSE(system->toPlainText().contains(row.password));
    }
}

// Where the server names SCRAM-SHA-256 the password never crosses the link,
// and a server that cannot prove it knows it (a forged signature, an error
// in its place) gets an abort, not the account.
TEST_F(RegistrationTest, ScramIsTakenWhereOfferedAndAServerThatCannotProveItselfIsRefused) {
    const struct {
        const char* description;
        const char* password;
        std::string serverFinal;
        const char* shown;
        bool aborted;
    } rows[] = {
        {"proven", "sesame", "", "SASL authentication successful", false},
        {"wrong password", "wrong", "",
         "Logging in to the account failed (SASL authentication failed)", false},
        {"a forged signature", "sesame", "v=6rriTRBi23WpRR/xtup+mMhUZUn/dB5nLTJRsjl95G4=",
         "127.0.0.1 could not prove that it knows the account's password", true},
        {"an error in its place", "sesame", "e=other-error",
         "127.0.0.1 could not prove that it knows the account's password", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.description);
        ScriptedCapabilities capabilities{"sasl=PLAIN,SCRAM-SHA-256", "", "jilles", "sesame"};
        capabilities.serverFinal = row.serverFinal;
        ScriptedServer scripted(capabilities);
        context.connection.Close();
        context.settings.CurrentNetwork().login.account = "jilles";
        context.settings.CurrentNetwork().login.accountPassword = row.password;
        StartAttempt(scripted.port());
        EXPECT_TRUE(ServeUntilShown("System", row.shown));
        EXPECT_TRUE(Registered());
        EXPECT_TRUE(ServeUntil([&] { return scripted.IsRegistered(); }));
        EXPECT_TRUE(scripted.HasReceived("AUTHENTICATE SCRAM-SHA-256"));
        EXPECT_FALSE(scripted.HasReceived("AUTHENTICATE PLAIN"));
        EXPECT_EQ(scripted.HasReceived("AUTHENTICATE *"), row.aborted);
        EXPECT_FALSE(scripted.HasReceivedAnywhere(
            QByteArray("jilles\0jilles\0sesame", 20).toBase64().toStdString()));
        const HtmlView* system = context.tabs.PaneAt(0).view.window.data();
        EXPECT_FALSE(system->toPlainText().contains(row.password));
        // The empty last answer is the client's word that the server proved itself.
        EXPECT_EQ(scripted.HasReceived("AUTHENTICATE +"), row.description == rows[0].description);
        EXPECT_TRUE(context.session.Facts().registration.loginSettled);
    }
}

std::string LsLines(int lines, int namesPerLine, const std::string& last) {
    std::string listing;
    for (int line = 0; line < lines; ++line) {
        listing += ":irc.scripted.test CAP * LS * :";
        for (int name = 0; name < namesPerLine; ++name)
            listing += "x-" + std::to_string(line) + "-" + std::to_string(name) + " ";
        listing += "\r\n";
    }
    return listing + ":irc.scripted.test CAP * LS :" + last + "\r\n";
}

// A listing of CAP LS is taken up to its limits, whatever the server sends
// after them: past them the client registers without capabilities at once
// and says so, rather than taking in line after line for as long as the
// server likes (and the capabilities and the login with them).
TEST_F(RegistrationTest, ACapabilityListingPastItsLimitsEndsTheNegotiationAndSaysSo) {
    const struct {
        const char* description;
        std::string listing;
        bool taken;
    } rows[] = {
        {"as many lines as may be", LsLines(kLongestCapabilityListing - 1, 1, "multi-prefix"),
         true},
        {"as many names as may be", LsLines(9, 99, "multi-prefix"), true},
        {"a hundred thousand lines", LsLines(100000, 1, "multi-prefix"), false},
        {"too many names", LsLines(10, 100, "multi-prefix"), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.description);
        ScriptedCapabilities capabilities{"multi-prefix", "", "jilles", "sesame"};
        capabilities.listing = row.listing;
        ScriptedServer scripted(capabilities);
        context.connection.Close();
        context.settings.CurrentNetwork().login.account = "jilles";
        context.settings.CurrentNetwork().login.accountPassword = "sesame";
        StartAttempt(scripted.port());
        ASSERT_TRUE(Registered());
        EXPECT_TRUE(ServeUntil([&] { return scripted.IsRegistered(); }));
        EXPECT_EQ(scripted.HasReceived("CAP REQ :multi-prefix"), row.taken);
        EXPECT_EQ(context.session.Facts().registration.enabled.contains("multi-prefix"),
                  row.taken);
        const HtmlView* system = context.tabs.PaneAt(0).view.window.data();
        EXPECT_EQ(system->toPlainText().contains("sent too long a list of capabilities"),
                  !row.taken);
        EXPECT_LE(context.session.Facts().registration.offered.size(), kMostCapabilities);
    }
}

// A server that asks for the login again and again gets the password once
// and then one abort, however many times it asks.
TEST_F(RegistrationTest, AServerAskingForTheLoginAgainGetsItOnceAndThenAnAbort) {
    ScriptedCapabilities capabilities{"sasl=PLAIN", "", "jilles", "sesame"};
    capabilities.challenges = 5000;
    ScriptedServer scripted(capabilities);
    context.settings.CurrentNetwork().login.account = "jilles";
    context.settings.CurrentNetwork().login.accountPassword = "sesame";
    StartAttempt(scripted.port());
    ASSERT_TRUE(Registered());
    EXPECT_TRUE(ServeUntil([&] { return scripted.HasReceived("AUTHENTICATE *"); }));
    EXPECT_EQ(scripted.TimesReceived("AUTHENTICATE PLAIN"), 1u);
    EXPECT_EQ(scripted.TimesReceived("AUTHENTICATE *"), 1u);
    EXPECT_EQ(scripted.TimesReceived("AUTHENTICATE "), 3u) << "PLAIN, the payload, the abort";
}

// 2500 offers and 2500 withdrawals of the same two capabilities, one of
// them already on: each is asked for once while no answer has come, however
// often it comes and goes.
TEST_F(RegistrationTest, AStormOfNewAndDelAsksForEachCapabilityOnceWhileUnanswered) {
    ScriptedServer scripted({"multi-prefix", "", "", ""});
    StartAttempt(scripted.port());
    ASSERT_TRUE(Registered());
    ASSERT_TRUE(ServeUntil(
        [&] { return context.session.Facts().registration.enabled.contains("multi-prefix"); }));
    std::string storm;
    for (int i = 0; i < 2500; ++i) {
        storm += ":irc.scripted.test CAP me NEW :multi-prefix away-notify\r\n";
        storm += ":irc.scripted.test CAP me DEL :multi-prefix away-notify\r\n";
    }
    scripted.SendRaw(storm + "PING :after-the-storm\r\n");
    ASSERT_TRUE(ServeUntil([&] { return scripted.HasReceived("PONG after-the-storm"); }));
    EXPECT_EQ(scripted.TimesReceived("CAP REQ :multi-prefix"), 2u)
        << "once at registration, once after its first withdrawal";
    EXPECT_EQ(scripted.TimesReceived("CAP REQ :away-notify"), 1u);
    EXPECT_EQ(scripted.TimesReceived("CAP REQ"), 3u);
    EXPECT_TRUE(
        ServeUntil([&] { return context.session.Facts().registration.requested.isEmpty(); }));
}

// A server that closes the link for the user name before the welcome: the
// user is told which name and where to change it, and no retry sends the
// same name again; any other closing is retried as before.
TEST_F(RegistrationTest, AUserNameTheServerRefusesIsSaidAndNotTriedAgain) {
    const struct {
        const char* error;
        bool refused;
    } rows[] = {
        {"ERROR :Closing Link: 127.0.0.1 (Invalid username [user])", true},
        {"ERROR :Closing Link: 127.0.0.1 (Bad user name)", true},
        {"ERROR :Closing Link: 127.0.0.1 (Connection timed out)", false},
    };
    context.settings.User = "user";
    for (const auto& row : rows) {
        SCOPED_TRACE(row.error);
        context.session.BeginAttempt("me");
        ConnectToServer();
        context.started.clear();
        const std::uint32_t ended = context.session.Reconnect().EndedConnections();
        const qsizetype shownBefore = RecentOf("System").size();
        ASSERT_TRUE(server.SendLine(row.error));
        server.Close();
        ASSERT_TRUE(ServeUntil([&] { return !context.connection.IsConnected(); }));
        const bool said = RecentOf("System").mid(shownBefore).join(u'\n').contains(
            "irc.orvex.test refused the user name user; set another Username");
        EXPECT_EQ(said, row.refused);
        const bool retried = std::find(context.started.begin(), context.started.end(),
                                       TimerStart{TimerId::Reconnect, 6000}) !=
                             context.started.end();
        EXPECT_EQ(retried, !row.refused);
        EXPECT_EQ(context.session.Reconnect().EndedConnections(), ended + (row.refused ? 0 : 1));
    }
}

// A TLS server that asks for the client's certificate and grants the
// EXTERNAL login only to the one it expects, presented in the handshake.
class CertificateLoginServer {
public:
    CertificateLoginServer(const CertificateFiles& own, const QSslCertificate& expected)
        : expected_(expected) {
        QSslConfiguration configuration = ServingConfiguration(own);
        configuration.setPeerVerifyMode(QSslSocket::QueryPeer);
        server_.setSslConfiguration(configuration);
        QObject::connect(&server_, &QTcpServer::pendingConnectionAvailable, [this] {
            client_ = qobject_cast<QSslSocket*>(server_.nextPendingConnection());
            QObject::connect(client_, &QSslSocket::readyRead, [this] { Answer(); });
        });
        server_.listen(QHostAddress::LocalHost);
    }
    std::uint16_t port() const { return server_.serverPort(); }
    bool loggedIn = false;

private:
    void Send(const QByteArray& line) { client_->write(":tls.test " + line + "\r\n"); }
    void Answer() {
        while (client_->canReadLine()) {
            const QByteArray line = client_->readLine().trimmed();
            if (line.startsWith("CAP LS")) {
                Send("CAP * LS :sasl=EXTERNAL");
            } else if (line == "CAP REQ :sasl") {
                Send("CAP me ACK :sasl");
            } else if (line == "AUTHENTICATE EXTERNAL") {
                client_->write("AUTHENTICATE +\r\n");
            } else if (line == "AUTHENTICATE +") {
                loggedIn = client_->peerCertificate() == expected_;
                Send(loggedIn ? "903 me :SASL authentication successful"
                              : "904 me :SASL authentication failed");
            } else if (line == "CAP END") {
                Send("001 me :Welcome");
            }
        }
    }

    QSslServer server_;
    QSslCertificate expected_;
    QSslSocket* client_ = nullptr;
};

TEST_F(RegistrationTest, AClientCertificateLogsInWithExternalOverTls) {
    TestCertificates certificates;
    ASSERT_TRUE(certificates.IsValid()) << certificates.Log();
    const std::optional<CertificateFiles> serverFiles = certificates.Make(CertificateKind::Signed);
    const std::optional<CertificateFiles> clientFiles = certificates.Make(CertificateKind::Signed);
    ASSERT_TRUE(serverFiles && clientFiles) << certificates.Log();
    // The slot's file holds the certificate and its key together.
    const std::string combined = clientFiles->certificate + ".with-key.pem";
    {
        std::ofstream out(combined);
        out << std::ifstream(clientFiles->certificate).rdbuf()
            << std::ifstream(clientFiles->key).rdbuf();
    }
    const QSslCertificate expected =
        QSslCertificate::fromPath(QString::fromStdString(clientFiles->certificate)).first();
    CertificateLoginServer tls(*serverFiles, expected);
    FirstServer(context.settings.CurrentNetwork()).tls = true;
    FirstServer(context.settings.CurrentNetwork()).trustedFingerprint =
        QString::fromLatin1(Fingerprint(*serverFiles));
    context.settings.CurrentNetwork().login.clientCertificate = QString::fromStdString(combined);
    StartAttempt(tls.port());
    EXPECT_TRUE(ServeUntilShown("System", "SASL authentication successful"));
    ASSERT_TRUE(Registered());
    EXPECT_TRUE(tls.loggedIn);
}

} // namespace
} // namespace orvex::test
