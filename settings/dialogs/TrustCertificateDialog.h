// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/dialogs/QuestionDialog.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace orvex {

// A server certificate that failed the checks, as the user is asked about it.
struct UntrustedCertificate {
    QString host;
    QStringList reasons;    // Qt's texts, one per problem
    QByteArray fingerprint; // SHA-256, lower-case hex without separators
    // The one the user trusted before for this server, in the same form;
    // empty when none was.
    QByteArray trustedBefore = {};

    // A server that showed another certificate before, the one trusted.
    bool Changed() const { return !trustedBefore.isEmpty() && trustedBefore != fingerprint; }
};

// Asks "Trust this certificate for <host>?" with the reasons and the
// fingerprint, or, for a certificate that changed, says that it differs
// from the one trusted before and shows both: a small modal dialog (not full
// screen, so there is no Done that could trust by accident) with the soft
// keys Trust and Cancel. Cancel is the default button, so Enter does not
// trust; Escape and closing the window are Cancel too.
class TrustCertificateDialog : public QuestionDialog {
    Q_OBJECT
public:
    TrustCertificateDialog(const UntrustedCertificate& certificate, DeviceKind kind,
                           QWidget* parent = nullptr);

    // Whether the user pressed Trust; false until then and after Cancel.
    bool Trusted() const { return Accepted(); }

    // The fingerprint as people compare it: upper-case byte pairs joined by
    // colons, eight pairs to a line.
    static QString FingerprintText(const QByteArray& fingerprint);

private:
    void AddContent(const UntrustedCertificate& certificate);
    void AddFingerprint(const QString& caption, const QByteArray& fingerprint, ControlId id);
    void MakeCancelTheDefault();
};

// Shows the dialog over `parent` until the user answers; true for Trust.
bool AskToTrustCertificate(const UntrustedCertificate& certificate, DeviceKind kind,
                           QWidget* parent);

} // namespace orvex
