// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/dialogs/TrustCertificateDialog.h"
#include "platform/shell/SoftKeyBar.h"
#include "tests/settings/dialogs/DialogTestSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace orvex {
namespace {

// 64 lower-case hex digits without separators, which is 32 bytes; the dialog turns them into its
// grouped upper-case form.
const QByteArray kFingerprint = "00112233445566778899aabbccddeeff0123456789abcdef0123456789abcdef";

// Gives two reasons, so that a test can see how they are joined. The fingerprint trusted before is
// left empty, which makes this a first contact.
UntrustedCertificate SelfSigned(const QString& host = QStringLiteral("irc.example.net")) {
    return {host,
            {QStringLiteral("The certificate is self-signed, and untrusted"),
             QStringLiteral("The host name did not match any of the valid hosts for this "
                            "certificate")},
            kFingerprint};
}

// Gives null when the dialog has no such control or when it is not a label, so it also serves to
// check that a control is absent.
QLabel* Label(const HandheldDialog& dialog, int control) {
    return qobject_cast<QLabel*>(dialog.Control(static_cast<ControlId>(control)));
}

using TrustCertificateDialogTest = DialogTest;

// Runs the same checks on both handheld layouts, which must agree on texts, keys and size.
TEST_F(TrustCertificateDialogTest, BothLayoutsAskAboutTheHostWithReasonsAndFingerprint) {
    for (DeviceKind kind : {DeviceKind::Smartphone, DeviceKind::PocketPC}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // Names come from the settings and the reasons from the network:
        // markup in them is shown, never obeyed.
        TrustCertificateDialog dialog(SelfSigned(QStringLiteral("<b>irc.example.net</b>")), kind,
                                      &mainWindow);
        // The sizes compared further down are settled only once the dialog is shown and its
        // pending events have run.
        dialog.show();
        ProcessEvents();
        EXPECT_EQ(dialog.windowTitle(), "Untrusted Certificate");
        EXPECT_TRUE(dialog.isModal());
        // Control 1060 holds the question, 1061 the reasons with one on each line, and 1062 the
        // fingerprint.
        EXPECT_EQ(Label(dialog, 1060)->text(),
                  "Trust this certificate for <b>irc.example.net</b>?");
        EXPECT_EQ(Label(dialog, 1061)->text(),
                  "The certificate is self-signed, and untrusted\nThe host name did not match any "
                  "of the valid hosts for this certificate");
        // Eight bytes to a line, so the 32 bytes fill four lines.
        EXPECT_EQ(Label(dialog, 1062)->text(), "00:11:22:33:44:55:66:77\n"
                                               "88:99:AA:BB:CC:DD:EE:FF\n"
                                               "01:23:45:67:89:AB:CD:EF\n"
                                               "01:23:45:67:89:AB:CD:EF");
        // text() returns the same string whether or not the tags are rendered, and a QLabel by
        // default decides by itself. Only the format shows that the markup is displayed as plain
        // characters.
        for (int control : {1060, 1061, 1062})
            EXPECT_EQ(Label(dialog, control)->textFormat(), Qt::PlainText) << control;

        // The soft keys are addressed by position: key 0 is Trust and key 1 is Cancel, which the
        // other tests here rely on.
        SoftKeyBar* bar = SoftKeyBar::Of(&dialog);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(static_cast<int>(bar->BarId()), 136);
        ASSERT_EQ(bar->KeyCount(), 2);
        EXPECT_EQ(bar->KeyButton(0)->text(), "Trust");
        EXPECT_EQ(bar->KeyButton(1)->text(), "Cancel");
        // Small, over the main window, and with no Done that would trust.
        EXPECT_EQ(dialog.width(), mainWindow.width());
        EXPECT_LT(dialog.height(), mainWindow.height());
        EXPECT_TRUE(mainWindow.geometry().contains(dialog.geometry()));
        for (const QPushButton* button : dialog.findChildren<QPushButton*>())
            EXPECT_NE(button->text(), "Done");
    }
}

// Checks the default key for a first contact and for a changed certificate in all three kinds,
// then the texts that only a change brings.
TEST_F(TrustCertificateDialogTest, AChangedCertificateIsAskedAboutAsAChangeWithCancelTheDefault) {
    UntrustedCertificate changed = SelfSigned();
    // This field alone turns a first contact into a change; the rest of the certificate stays the
    // same.
    changed.trustedBefore = QByteArray(64, 'f');
    for (DeviceKind kind : {DeviceKind::Smartphone, DeviceKind::PocketPC, DeviceKind::Desktop}) {
        SCOPED_TRACE(static_cast<int>(kind));
        for (const UntrustedCertificate& certificate : {SelfSigned(), changed}) {
            TrustCertificateDialog dialog(certificate, kind, &mainWindow);
            dialog.show();
            ProcessEvents();
            const SoftKeyBar* bar = SoftKeyBar::Of(&dialog);
            ASSERT_NE(bar, nullptr);
            // Enter presses the default button of a dialog, so a Trust key that became the default
            // would accept a certificate by a stray key press.
            EXPECT_FALSE(bar->KeyButton(0)->isDefault()) << "Enter never trusts";
            EXPECT_TRUE(bar->KeyButton(1)->isDefault());
        }
        // Not shown: the labels already have their texts once the dialog is constructed.
        TrustCertificateDialog dialog(changed, kind, &mainWindow);
        EXPECT_EQ(Label(dialog, 1060)->text(),
                  "The certificate of irc.example.net has changed. Trust the new one?");
        // The warning is looked for in the texts of all labels together, so the test does not
        // depend on which control carries it.
        const QStringList lines = [&] {
            QStringList texts;
            for (const QLabel* label : dialog.findChildren<QLabel*>())
                texts << label->text();
            return texts;
        }();
        EXPECT_TRUE(lines.join(u'\n').contains("differs from the certificate you trusted before"))
            << lines.join(u'\n').toStdString();
        ASSERT_NE(Label(dialog, 1064), nullptr);
        // On a change both fingerprints are on view, the old one in 1064 and the new one in 1062.
        // Swapping them would show the user the wrong certificate as the new one.
        EXPECT_EQ(Label(dialog, 1064)->text(),
                  TrustCertificateDialog::FingerprintText(changed.trustedBefore));
        EXPECT_EQ(Label(dialog, 1062)->text(),
                  TrustCertificateDialog::FingerprintText(kFingerprint));
        EXPECT_EQ(Label(dialog, 1064)->textFormat(), Qt::PlainText);
    }
    TrustCertificateDialog first(SelfSigned(), DeviceKind::PocketPC, &mainWindow);
    EXPECT_EQ(Label(first, 1064), nullptr) << "a first contact has nothing trusted before";
}

// Gives every kind of answer to the real modal question and compares what the call returns. Only
// the first soft key and F1, its hardware counterpart, may give true.
TEST_F(TrustCertificateDialogTest, OnlyTheTrustKeyTrusts) {
    const struct {
        const char* answer;
        std::function<void(TrustCertificateDialog&)> give;
        bool trusted;
    } cases[] = {
        {"Trust soft key", [](TrustCertificateDialog& d) { SoftKeyBar::Of(&d)->PressKey(0); },
         true},
        {"F1", [](TrustCertificateDialog& d) { PressKey(&d, Qt::Key_F1); }, true},
        {"Cancel soft key", [](TrustCertificateDialog& d) { SoftKeyBar::Of(&d)->PressKey(1); },
         false},
        {"F2", [](TrustCertificateDialog& d) { PressKey(&d, Qt::Key_F2); }, false},
        {"Escape", [](TrustCertificateDialog& d) { PressKey(&d, Qt::Key_Escape); }, false},
        {"Enter", [](TrustCertificateDialog& d) { PressKey(&d, Qt::Key_Return); }, false},
        {"closing the window", [](TrustCertificateDialog& d) { d.close(); }, false},
        {"OK from elsewhere", [](TrustCertificateDialog& d) { Send(&d, CommandId::DialogOk); },
         false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.answer);
        bool answered = false;
        // AskToTrustCertificate blocks in its own event loop, so the answer is queued beforehand
        // and runs inside that loop.
        QTimer::singleShot(0, [&] {
            // A failed assertion leaves only this lambda; the row then fails again below, because
            // answered stays false.
            auto* dialog = qobject_cast<TrustCertificateDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // The answer may already close the dialog, but the blocking call cannot return before
            // this lambda does, so the visibility check after it still has a dialog to ask.
            row.give(*dialog);
            answered = true;
            // An answer that does not end the question leaves it to Cancel.
            if (dialog->isVisible())
                SoftKeyBar::Of(dialog)->PressKey(1);
        });
        EXPECT_EQ(AskToTrustCertificate(SelfSigned(), DeviceKind::Smartphone, &mainWindow),
                  row.trusted);
        // Most rows expect false, which a question that ended without the planned answer would
        // also return. This shows that the answer was really given.
        EXPECT_TRUE(answered);
    }
}

} // namespace
} // namespace orvex
