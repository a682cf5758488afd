// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/dialogs/TrustCertificateDialog.h"

#include <QLabel>

namespace orvex {
namespace {

// Asks about a certificate by stacking the question, the reasons and the fingerprint, then returns
// the answer of the modal run. The constructor adds this content before it places the dialog,
// because the height depends on it. FingerprintText only regroups the hex digits for reading and
// checks neither their number nor their form.
constexpr qsizetype kPairsPerLine = 8;

} // namespace

TrustCertificateDialog::TrustCertificateDialog(const UntrustedCertificate& certificate,
                                               DeviceKind kind, QWidget* parent)
    : QuestionDialog(DialogKind::TrustCertificate, CommandId::TrustCertificate, kind,
                     QStringLiteral("Untrusted Certificate"), parent) {
    if (!IsSetUp())
        return;
    AddContent(certificate);
    PlaceOverOwner();
}

QString TrustCertificateDialog::FingerprintText(const QByteArray& fingerprint) {
    const QByteArray digits = fingerprint.toUpper();
    QString text;
    // Each pair is one byte: the 64 digits of a SHA-256 give 32 pairs on four lines. Empty input
    // gives empty text.
    for (qsizetype pair = 0; pair * 2 < digits.size(); ++pair) {
        // The separator goes before a pair, so no line ends in a colon: pair 7 gets a colon, pair
        // 8 a line break.
        if (pair > 0)
            text += pair % kPairsPerLine == 0 ? u'\n' : u':';
        text += QString::fromLatin1(digits.mid(pair * 2, 2));
    }
    return text;
}

void TrustCertificateDialog::AddContent(const UntrustedCertificate& certificate) {
    AddQuestion(QStringLiteral("Trust this certificate for %1?").arg(certificate.host),
                ControlId::TrustQuestion);
    SetControlId(AddLine(certificate.reasons.join(u'\n')), ControlId::TrustReasons);
    AddLine(QStringLiteral("SHA-256 fingerprint:"));
    QLabel* fingerprint = AddLine(FingerprintText(certificate.fingerprint));
    SetControlId(fingerprint, ControlId::TrustFingerprint);
    fingerprint->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

bool AskToTrustCertificate(const UntrustedCertificate& certificate, DeviceKind kind,
                           QWidget* parent) {
    TrustCertificateDialog dialog(certificate, kind, parent);
    dialog.exec();
    return dialog.Trusted();
}

} // namespace orvex
