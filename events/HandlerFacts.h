// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "events/ReceivedMessage.h"

#include <QByteArrayView>
#include <QString>

namespace orvex {

class ClientSession;
class MemberList;
struct ServerOptions;

// What a handler may know when it decides what a message does, and nothing
// it could change: the session (the tabs and the facts of this connection),
// the member list, and how received bytes read.
struct HandlerFacts {
    const ClientSession& session;
    const MemberList& members;
    Decode decode;
    // The highlight words as the settings keep them, one text.
    const QString& highlightWords;

    const ServerOptions& Server() const;
    // The nick the session knows us by, compared as the server compares nicks.
    bool IsOwnNick(const QString& nick) const;
    // By the server's channel types.
    bool IsChannel(QByteArrayView name) const;
    bool HasTab(const QString& name) const;
    // The text names the user: our nick, or a highlight word, by the
    // server's case mapping.
    bool NamesTheUser(const QString& text) const;
    // A nick by the server's rules: within its NICKLEN (or the longest any
    // server allows) and without one of its channel types in front.
    bool IsNickOnServer(QByteArrayView nick) const;
};

} // namespace orvex
