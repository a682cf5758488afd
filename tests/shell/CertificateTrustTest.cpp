// SPDX-License-Identifier: GPL-3.0-or-later
// The trust question through the real window against a real server whose
// certificate fails the checks: the modal dialog comes up, Trust stores the
// certificate with the slot and connects, Cancel stores nothing.
#include "platform/shell/SoftKeyBar.h"
#include "settings/dialogs/TrustCertificateDialog.h"
#include "tests/shell/WindowFixture.h"
#include "tests/support/NgircdServer.h"
#include "tests/support/TestCertificates.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

namespace orvex::test {
namespace {

// Answers the first trust question that comes up with the soft key given,
// from the event loop the dialog runs, as a user's press would.
class TrustAnswer {
public:
    explicit TrustAnswer(int softKey) {
        QObject::connect(&poll_, &QTimer::timeout, [this, softKey] {
            auto* dialog = qobject_cast<TrustCertificateDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || asked_)
                return;
            asked_ = true;
            const auto* question = qobject_cast<QLabel*>(dialog->Control(ControlId::TrustQuestion));
            question_ = question ? question->text() : QString();
            SoftKeyBar::Of(dialog)->PressKey(softKey);
        });
        poll_.start(10);
    }
    bool Asked() const { return asked_; }
    const QString& Question() const { return question_; }

private:
    QTimer poll_;
    bool asked_ = false;
    QString question_;
};

class CertificateTrustTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        ASSERT_TRUE(certificates.IsValid()) << certificates.Log();
        const std::optional<CertificateFiles> made = certificates.Make(CertificateKind::SelfSigned);
        ASSERT_TRUE(made) << certificates.Log();
        files = *made;
        server = std::make_unique<NgircdServer>(ServingTls(files));
        ASSERT_TRUE(server->IsRunning()) << server->Log();
        StoredSettings stored;
        stored.server = QStringLiteral("localhost");
        stored.port = server->tlsPort();
        stored.tls = 1;
        Build(DeviceKind::PocketPC, stored);
    }

    QString StoredFingerprint() const {
        return RegistryKey().ReadString(QStringLiteral("TrustedCert0"), QStringLiteral("-"));
    }

    TestCertificates certificates;
    CertificateFiles files;
    std::unique_ptr<NgircdServer> server;
};

TEST_F(CertificateTrustTest, TrustStoresTheCertificateForTheSlotAndTheNextAttemptConnects) {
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
    EXPECT_TRUE(TabShows("System", QString::fromLatin1(Fingerprint(files))))
        << "the refusal names the certificate: " << TextOf("System").toStdString();
    EXPECT_FALSE(window->session.IsConnected());
    EXPECT_FALSE(TabShows("System", "* Connected to"));
    EXPECT_EQ(StoredFingerprint(), "");
    window->RunCommand(CommandId::Disconnect);
}

} // namespace
} // namespace orvex::test
