// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/dialogs/TrustCertificateDialog.h"

#include "platform/shell/SoftKeyBar.h"

#include <QLabel>
#include <QPushButton>

namespace orvex {
namespace {

// Asks whether to trust a server certificate, in one of two forms: the reasons with a single
// fingerprint, or, for a certificate that changed, a warning with the earlier fingerprint above
// the present one. The constructor adds the texts, makes Cancel the default button and places the
// window. AskToTrustCertificate runs the dialog modally and reports whether the action's key was
// pressed.
constexpr qsizetype kPairsPerLine = 8;
constexpr int kCancelKey = 1; // the right soft key

} // namespace

TrustCertificateDialog::TrustCertificateDialog(const UntrustedCertificate& certificate,
                                               DeviceKind kind, QWidget* parent)
    : QuestionDialog(DialogKind::TrustCertificate, CommandId::TrustCertificate, kind,
                     tr("Untrusted Certificate"), parent) {
    if (!IsSetUp())
        return;
    AddContent(certificate);
    MakeCancelTheDefault();
    // Comes last because the height follows the texts added before.
    PlaceOverOwner();
}

QString TrustCertificateDialog::FingerprintText(const QByteArray& fingerprint) {
    const QByteArray digits = fingerprint.toUpper();
    QString text;
    // Each pair is two hex digits, so 64 digits give 32 pairs on four lines. An odd last digit
    // would stand alone, and an empty fingerprint gives an empty text.
    for (qsizetype pair = 0; pair * 2 < digits.size(); ++pair) {
        // The separator goes before every pair but the first, so none trails at the end. Pairs 1
        // to 7 get a colon, pair 8 a line break.
        if (pair > 0)
            text += pair % kPairsPerLine == 0 ? u'\n' : u':';
        text += QString::fromLatin1(digits.mid(pair * 2, 2));
    }
    return text;
}

void TrustCertificateDialog::AddContent(const UntrustedCertificate& certificate) {
    // This form also serves a certificate equal to the one trusted before, as Changed() needs both
    // an earlier fingerprint and a difference.
    if (!certificate.Changed()) {
        AddQuestion(tr("Trust this certificate for %1?").arg(certificate.host),
                    ControlId::TrustQuestion);
        SetControlId(AddLine(certificate.reasons.join(u'\n')), ControlId::TrustReasons);
        AddFingerprint(tr("SHA-256 fingerprint:"), certificate.fingerprint,
                       ControlId::TrustFingerprint);
        return;
    }
    AddQuestion(tr("The certificate of %1 has changed. Trust the new one?")
                    .arg(certificate.host),
                ControlId::TrustQuestion);
    AddLine(tr("It differs from the certificate you trusted before for this server. "
                           "Trust it only if the server's operators announced the change."));
    SetControlId(AddLine(certificate.reasons.join(u'\n')), ControlId::TrustReasons);
    AddFingerprint(tr("Trusted before (SHA-256):"), certificate.trustedBefore,
                   ControlId::TrustedBeforeFingerprint);
    AddFingerprint(tr("Shown now (SHA-256):"), certificate.fingerprint,
                   ControlId::TrustFingerprint);
}

void TrustCertificateDialog::AddFingerprint(const QString& caption, const QByteArray& fingerprint,
                                            ControlId id) {
    AddLine(caption);
    QLabel* digits = AddLine(FingerprintText(fingerprint));
    SetControlId(digits, id);
    digits->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

// Enter presses the default button of a dialog: it must never be the one
// that trusts.
void TrustCertificateDialog::MakeCancelTheDefault() {
    const SoftKeyBar* bar = SoftKeyBar::Of(this);
    // A null bar ends the loop at once. Auto-default has to go from each button as well, because
    // Qt lets an auto-default button become the default when it gets the focus, which would undo
    // the choice of Cancel.
    for (int key = 0; bar != nullptr && key < bar->KeyCount(); ++key) {
        QPushButton* button = bar->KeyButton(key);
        button->setAutoDefault(false);
        button->setDefault(key == kCancelKey);
    }
}

bool AskToTrustCertificate(const UntrustedCertificate& certificate, DeviceKind kind,
                           QWidget* parent) {
    TrustCertificateDialog dialog(certificate, kind, parent);
    dialog.exec();
    return dialog.Trusted();
}

} // namespace orvex
