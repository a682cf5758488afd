// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace orvex {

// The client's half of one SCRAM-SHA-256 login (no channel binding): the
// messages as they go in AUTHENTICATE, before base64. The password never
// leaves in any form a listener could replay, and the server has to prove
// with its last message that it knows the password too; a server that
// cannot is an impostor and gets no account.
class ScramExchange {
public:
    // A server asking for more rounds than this would hold the client for
    // as long as it likes; 4096 is what servers use.
    static constexpr int kMostIterations = 100000;

    // The user name as UTF-8; the password is normalised (NFKC) here. The
    // nonce is for tests: an exchange makes its own when given none.
    ScramExchange(QByteArray user, const QString& password, QByteArray clientNonce = {});

    QByteArray ClientFirst() const;
    // The answer to the server's first message; none when it is not one
    // (a nonce that does not extend ours, no salt, too many rounds).
    std::optional<QByteArray> ClientFinal(QByteArrayView serverFirst);
    // True only for "v=" with the signature a server holding the password
    // makes; an error ("e=") or anything else is false.
    bool ServerVerified(QByteArrayView serverFinal) const;

    bool operator==(const ScramExchange&) const = default;

private:
    QByteArray user_;
    QByteArray password_;
    QByteArray clientNonce_;
    QByteArray expectedServerSignature_;
};

} // namespace orvex
