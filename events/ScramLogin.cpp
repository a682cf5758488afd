// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/ScramLogin.h"

#include "events/ClientSession.h"
#include "irc/SaslPayload.h"

#include <utility>

namespace orvex {
namespace {

// Server-first and server-final are a few dozen bytes; a server sending
// pieces without end is refused before it fills the memory.
constexpr qsizetype kLongestServerMessage = 4 * kSaslPieceBytes;

// Values of RegistrationState::saslChallenges during a SCRAM login. AfterAnswers sets it to 0,
// which is AwaitingStart, and a step moves on by adding one, so the order must stay.
enum Step { AwaitingStart, AwaitingServerFirst, AwaitingServerFinal, Finished };

} // namespace

ScramReply ContinueScramLogin(RegistrationState& state, const QByteArray& payload,
                              const QString& account, const QString& password) {
    if (state.saslChallenges == Finished)
        return {};
    // A "+" stands for an empty payload; it also closes a message whose last piece was exactly
    // full.
    if (payload != "+")
        state.saslReceived += payload;
    if (state.saslReceived.size() > kLongestServerMessage)
        return {{"*"}, true};
    // A full piece means that more follows, so the step stays until a shorter piece or "+" comes.
    if (payload.size() == kSaslPieceBytes)
        return {};
    // Empties the buffer as well, so the next server message starts clean.
    const QByteArray message = QByteArray::fromBase64(std::exchange(state.saslReceived, {}));
    const int step = state.saslChallenges;
    state.saslChallenges = step == AwaitingServerFinal ? Finished : step + 1;
    if (step == AwaitingStart) {
        if (payload != "+")
            return {{"*"}, true};
        state.scram.emplace(account.toUtf8(), password);
        return {SaslMessages(state.scram->ClientFirst()), false};
    }
    if (step == AwaitingServerFirst) {
        // No value means the server's first message was not accepted, and "*" aborts the login.
        if (const std::optional<QByteArray> final = state.scram->ClientFinal(message))
            return {SaslMessages(*final), false};
        return {{"*"}, true};
    }
    if (!state.scram->ServerVerified(message))
        return {{"*"}, true};
    // The server's proof held; the empty answer lets it finish with its numeric.
    return {{"+"}, false};
}

} // namespace orvex
