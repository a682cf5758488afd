// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/dialogs/TrustCertificateDialog.h"

#include "platform/shell/SoftKeyBar.h"

#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace orvex {
namespace {

constexpr qsizetype kPairsPerLine = 8;

// The host, the reasons and the fingerprint come from outside: never rich text.
QLabel* MakeLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

const std::array<CommandEntry<TrustCertificateDialog>, 2> TrustCertificateDialog::kCommands{{
    {CommandId::TrustCertificate, &TrustCertificateDialog::Trust},
    {CommandId::DialogCancel, &TrustCertificateDialog::Cancel},
}};

TrustCertificateDialog::TrustCertificateDialog(const UntrustedCertificate& certificate,
                                               DeviceKind kind, QWidget* parent)
    : HandheldDialog(kind, QStringLiteral("Untrusted Certificate"), parent) {
    setModal(true);
    if (SoftKeyBar::Create(
            this, SoftKeyBarFor(DialogResources(DialogKind::TrustCertificate), kind)) == nullptr)
        return;
    AddContent(certificate);
    PlaceOverOwner();
}

QString TrustCertificateDialog::FingerprintText(const QByteArray& fingerprint) {
    const QByteArray digits = fingerprint.toUpper();
    QString text;
    for (qsizetype pair = 0; pair * 2 < digits.size(); ++pair) {
        if (pair > 0)
            text += pair % kPairsPerLine == 0 ? u'\n' : u':';
        text += QString::fromLatin1(digits.mid(pair * 2, 2));
    }
    return text;
}

void TrustCertificateDialog::AddContent(const UntrustedCertificate& certificate) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(LayoutMargin(), LayoutMargin(), LayoutMargin(), LayoutMargin());
    layout->setSpacing(LayoutSpacing());
    QLabel* question =
        MakeLabel(QStringLiteral("Trust this certificate for %1?").arg(certificate.host), this);
    SetControlId(question, ControlId::TrustQuestion);
    QFont bold = question->font();
    bold.setBold(true);
    question->setFont(bold);
    layout->addWidget(question);
    QLabel* reasons = MakeLabel(certificate.reasons.join(u'\n'), this);
    SetControlId(reasons, ControlId::TrustReasons);
    layout->addWidget(reasons);
    layout->addWidget(MakeLabel(QStringLiteral("SHA-256 fingerprint:"), this));
    QLabel* fingerprint = MakeLabel(FingerprintText(certificate.fingerprint), this);
    SetControlId(fingerprint, ControlId::TrustFingerprint);
    fingerprint->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(fingerprint);
}

// As wide as the window it belongs to (the handheld's screen), as tall as
// its text, in the middle of it.
void TrustCertificateDialog::PlaceOverOwner() {
    const QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    const QRect area = owner != nullptr      ? owner->geometry()
                       : screen() != nullptr ? screen()->availableGeometry()
                                             : QRect(0, 0, 240, 320);
    setFixedWidth(area.width());
    const int wanted = hasHeightForWidth() ? heightForWidth(area.width()) : sizeHint().height();
    const QSize size(area.width(), std::min(wanted, area.height()));
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, area));
}

void TrustCertificateDialog::HandleCommand(CommandId command) {
    RunCommand(kCommands, *this, command);
}

void TrustCertificateDialog::Trust() {
    trusted_ = true;
    EndDialog();
}

void TrustCertificateDialog::Cancel() {
    trusted_ = false;
    EndDialog();
}

bool AskToTrustCertificate(const UntrustedCertificate& certificate, DeviceKind kind,
                           QWidget* parent) {
    TrustCertificateDialog dialog(certificate, kind, parent);
    dialog.exec();
    return dialog.Trusted();
}

} // namespace orvex
