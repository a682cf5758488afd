// SPDX-License-Identifier: GPL-3.0-or-later
// The trust question through the real window against a real server whose
// certificate fails the checks: the modal dialog comes up, Trust stores the
// certificate with the slot (or, for a server named by a link, with its host
// and port) and connects, Cancel stores nothing; a certificate that changed
// is asked about as a change.
#include "platform/shell/SoftKeyBar.h"
#include "settings/dialogs/TrustCertificateDialog.h"
#include "tests/shell/WindowFixture.h"
#include "tests/support/NgircdServer.h"
#include "tests/support/TestCertificates.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QTimer>

#include <functional>

namespace orvex::test {
namespace {

// Answers the first trust question that comes up, from the event loop the
// dialog runs, as a user would: with a soft key, or by any other means. A
// question the answer left open, and every later one, get Cancel, so that a
// wrong answer fails the test instead of hanging it.
class TrustAnswer {
public:
    // Presses one key of the dialog's own soft-key bar by index: the tests pass 0 to trust and 1
    // to cancel, the same 1 that kCancelKey names.
    explicit TrustAnswer(int softKey)
        : TrustAnswer(
              [softKey](TrustCertificateDialog& d) { SoftKeyBar::Of(&d)->PressKey(softKey); }) {}
    explicit TrustAnswer(std::function<void(TrustCertificateDialog&)> answer) {
        // A modal dialog runs its own event loop inside the call that opened it, so the test body
        // cannot act meanwhile; this timer's handler is what still gets a turn. It captures this,
        // which holds because the timer is a member and its connection ends with the object.
        QObject::connect(&poll_, &QTimer::timeout, [this, answer = std::move(answer)] {
            auto* dialog = qobject_cast<TrustCertificateDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            // The order of the two conditions matters. A dialog already answered stops at the
            // first and does not raise questions_ again, while a different one is counted: the
            // first question finds 0, goes on and leaves 1; a second finds 1, leaves 2 and is
            // cancelled.
            if (dialog == answered_ || questions_++ > 0) {
                leftOpen_ = leftOpen_ || dialog == answered_;
                SoftKeyBar::Of(dialog)->PressKey(kCancelKey);
                return;
            }
            // The texts are copied before the answer is given, since the answer may close the
            // dialog. answered_ is set before it too, so a tick that arrives while the answer runs
            // sees this dialog as dealt with.
            question_ = LabelText(*dialog, ControlId::TrustQuestion);
            shown_ = LabelText(*dialog, ControlId::TrustFingerprint);
            before_ = LabelText(*dialog, ControlId::TrustedBeforeFingerprint);
            answered_ = dialog;
            answer(*dialog);
        });
        // Ticks every 10 ms from construction on, so a TrustAnswer has to exist before the command
        // or link that may raise the question.
        poll_.start(10);
    }
    bool Asked() const { return questions_ > 0; }
    // Counts distinct questions, including those that only got Cancel; exactly 1 therefore means
    // that nothing was asked again.
    int Questions() const { return questions_; }
    bool LeftOpen() const { return leftOpen_; }
    const QString& Question() const { return question_; }
    const QString& ShownFingerprint() const { return shown_; }
    const QString& TrustedBefore() const { return before_; }

private:
    static constexpr int kCancelKey = 1;

    // Gives an empty string when the dialog has no such label, as can be the case for a
    // fingerprint that the question does not need.
    static QString LabelText(const TrustCertificateDialog& dialog, ControlId id) {
        const auto* label = qobject_cast<QLabel*>(dialog.Control(id));
        return label ? label->text() : QString();
    }

    QTimer poll_;
    // A QPointer turns null once the dialog is destroyed, so a later dialog that happens to get
    // the same address is not taken for the answered one.
    QPointer<TrustCertificateDialog> answered_;
    int questions_ = 0;
    bool leftOpen_ = false;
    QString question_;
    QString shown_;
    QString before_;
};

// What the sqlite3 tool reads from the settings file, as a user would look.
QString SqliteQuery(const QString& file, const QString& sql) {
    QProcess sqlite;
    // The arguments go to the tool as a list with no shell between, so the quotes inside the SQL
    // arrive as written.
    sqlite.start(QStringLiteral("sqlite3"), {file, sql});
    // A tool that cannot be started, runs too long or exits with an error yields a text that no
    // expected value equals; the comparison then fails and prints the reason.
    if (!sqlite.waitForFinished(kEventLimitMs) || sqlite.exitCode() != 0)
        return QStringLiteral("sqlite3 failed: ") +
               QString::fromUtf8(sqlite.readAllStandardError());
    // The tool ends its output with a newline, which would otherwise break an exact comparison.
    return QString::fromUtf8(sqlite.readAllStandardOutput()).trimmed();
}

// Each test gets a new self-signed certificate, a TLS server that presents it and a window whose
// stored server is that one, under the name localhost. Tests compare against the fingerprint of
// files, so they need no fixed certificate.
class CertificateTrustTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        ASSERT_TRUE(certificates.IsValid()) << certificates.Log();
        const std::optional<CertificateFiles> made = certificates.Make(CertificateKind::SelfSigned);
        ASSERT_TRUE(made) << certificates.Log();
        files = *made;
        // The server has to run before the settings are written, because its TLS port goes into
        // them, and the window is built last so that it starts from those settings.
        server = std::make_unique<NgircdServer>(ServingTls(files));
        ASSERT_TRUE(server->IsRunning()) << server->Log();
        StoredSettings stored;
        stored.server = QStringLiteral("localhost");
        stored.port = server->tlsPort();
        stored.tls = 1;
        Build(DeviceKind::PocketPC, stored);
    }

    // What the next start trusts for the first network's server.
    static QString StoredFingerprint() {
        // Loads a new ClientSettings instead of asking the window for its own, so a value that was
        // only kept in memory does not pass.
        ClientSettings stored;
        stored.LoadSettings();
        return stored.Networks.at(0).servers.at(0).trustedFingerprint;
    }

    // Members are destroyed in reverse order, so the server goes before the certificates it was
    // started with.
    TestCertificates certificates;
    CertificateFiles files;
    std::unique_ptr<NgircdServer> server;
};

TEST_F(CertificateTrustTest, TrustStoresTheCertificateForTheNetworkAndTheNextAttemptConnects) {
    TrustAnswer answer(0);
    window->RunCommand(CommandId::Connect);
    ASSERT_TRUE(ProcessEventsUntil([&] { return answer.Asked(); }))
        << "no question came up: " << TextOf("System").toStdString();
    EXPECT_EQ(answer.Question(), "Trust this certificate for localhost?");
    EXPECT_TRUE(WaitForLine("System", "* Connected to localhost."))
        << TextOf("System").toStdString();
    EXPECT_TRUE(WaitForLine("System", "Orvex test server")) << "registered: the MOTD came";
    EXPECT_EQ(StoredFingerprint(), QString::fromLatin1(Fingerprint(files)));
}

TEST_F(CertificateTrustTest, CancelStoresNothingAndDoesNotConnect) {
    TrustAnswer answer(1);
    window->RunCommand(CommandId::Connect);
    ASSERT_TRUE(ProcessEventsUntil([&] { return answer.Asked(); }))
        << "no question came up: " << TextOf("System").toStdString();
    // The fingerprint in System shows that the refusal has been handled, which gives the checks
    // for no connection and nothing stored below their meaning.
    EXPECT_TRUE(TabShows("System", QString::fromLatin1(Fingerprint(files))))
        << "the refusal names the certificate: " << TextOf("System").toStdString();
    EXPECT_FALSE(window->Session().IsConnected());
    EXPECT_FALSE(TabShows("System", "* Connected to"));
    EXPECT_EQ(StoredFingerprint(), "");
    window->RunCommand(CommandId::Disconnect);
}

TEST_F(CertificateTrustTest, AnIrcsLinksServerIsTrustedForItsHostAndPortAndTheRetryConnects) {
    TrustAnswer answer(0);
    const QString port = QString::number(server->tlsPort());
    window->Controller().OpenServerAddress(QStringLiteral("ircs://127.0.0.1:") + port + QStringLiteral("/"));
    ASSERT_TRUE(ProcessEventsUntil([&] { return answer.Asked(); }))
        << "no question came up: " << TextOf("System").toStdString();
    EXPECT_EQ(answer.Question(), "Trust this certificate for 127.0.0.1?");
    EXPECT_TRUE(WaitForLine("System", "* Connected to 127.0.0.1."))
        << TextOf("System").toStdString();
    EXPECT_TRUE(WaitForLine("System", "Orvex test server")) << "registered: the MOTD came";
    EXPECT_EQ(SqliteQuery(store.SettingsFile(), QStringLiteral("SELECT data FROM registry_value "
                                                               "WHERE name = 'TrustedHostCerts'")),
              QStringLiteral("127.0.0.1 ") + port + u' ' + QString::fromLatin1(Fingerprint(files)));
    EXPECT_EQ(StoredFingerprint(), "") << "the network's server is another one";
    EXPECT_EQ(answer.Questions(), 1) << "the retry took the certificate trusted";
}

TEST_F(CertificateTrustTest, AChangedCertificateShowsBothAndEnterKeepsTheOneTrustedBefore) {
    // Stands for an earlier certificate. It is stored for the same host and port before
    // connecting, which is what turns the question into one about a change.
    const QByteArray before(64, 'a');
    ASSERT_TRUE(window->Settings().TrustCertificate(QStringLiteral("localhost"), server->tlsPort(),
                                                    before));
    // The key goes to the dialog itself and not to a button, so the dialog's default button
    // decides what Enter means.
    TrustAnswer answer([](TrustCertificateDialog& dialog) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &enter);
    });
    window->RunCommand(CommandId::Connect);
    ASSERT_TRUE(ProcessEventsUntil([&] { return answer.Asked(); }))
        << "no question came up: " << TextOf("System").toStdString();
    EXPECT_EQ(answer.Question(), "The certificate of localhost has changed. Trust the new one?");
    EXPECT_EQ(answer.TrustedBefore(), TrustCertificateDialog::FingerprintText(before));
    EXPECT_EQ(answer.ShownFingerprint(),
              TrustCertificateDialog::FingerprintText(Fingerprint(files)));
    // The dialog goes away in either case: if Enter did not close it, the next tick notes it as
    // left open and presses Cancel. LeftOpen is therefore read only after this wait, and it alone
    // tells the two apart.
    ASSERT_TRUE(ProcessEventsUntil([] { return QApplication::activeModalWidget() == nullptr; }));
    EXPECT_FALSE(answer.LeftOpen()) << "Enter answers: the default button is Cancel";
    EXPECT_FALSE(window->Session().IsConnected());
    EXPECT_FALSE(TabShows("System", "* Connected to"));
    EXPECT_EQ(StoredFingerprint(), QString::fromLatin1(before));
    window->RunCommand(CommandId::Disconnect);
}

} // namespace
} // namespace orvex::test
