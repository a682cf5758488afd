// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

namespace orvex {

struct RegistrationState;

// What a SCRAM-SHA-256 login answers a server's AUTHENTICATE: the
// parameters to send, or the login refused (a server message that is not
// one of SCRAM's, or a server that could not prove it holds the password).
struct ScramReply {
    QByteArrayList send;
    bool refused = false;
};

// The next step of the login under way in `state`, which keeps the exchange
// and the pieces of a server message still to come; account and password
// are only read on the server's first "+".
ScramReply ContinueScramLogin(RegistrationState& state, const QByteArray& payload,
                              const QString& account, const QString& password);

} // namespace orvex
