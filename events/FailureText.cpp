// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/FailureText.h"

#include "irc/ConnectionFailure.h"
#include "resources/TextId.h"

using namespace Qt::Literals::StringLiterals;

namespace orvex {
namespace {

// The libraries have no words for the two limits of our own.
QString Reason(const ConnectionFailure& failure) {
    switch (failure.stage) {
    case ConnectionFailure::Stage::TimedOut:
        return TextWith(TextId::NoAnswerInTime, {});
    case ConnectionFailure::Stage::Silent:
        return TextWith(TextId::NothingReceived, {});
    // Other stages give errorText as it stands. Untrusted does not get this far, because
    // FailureText returns for it first.
    default:
        return failure.errorText;
    }
}

} // namespace

QString FailureText(const QString& server, const ConnectionFailure& failure) {
    if (failure.stage == ConnectionFailure::Stage::Untrusted)
        return TextWith(TextId::CertificateNotTrusted,
                        {server, failure.certificateProblems.join(u"; "_s),
                         QString::fromLatin1(failure.fingerprint)});
    // wasConnected picks the sentence and the stage only its reason: Silent with wasConnected set
    // gives ConnectionLost, filled with the server and the NothingReceived text.
    return TextWith(failure.wasConnected ? TextId::ConnectionLost : TextId::CouldNotConnect,
                    {server, Reason(failure)});
}

} // namespace orvex
