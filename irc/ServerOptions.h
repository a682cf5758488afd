// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "irc/CaseMapping.h"

#include <QByteArray>
#include <QByteArrayList>

namespace orvex {

// What a server says about itself in its ISUPPORT replies (005), with the
// values a server that says nothing is taken to have.
struct ServerOptions {
    // PREFIX=(qaohv)~&@%+: the modes and the symbol each shows in names. A
    // server that says nothing gets the five in use today, so that no
    // symbol is taken for part of a nick.
    QByteArray prefixModes = "qaohv";
    QByteArray prefixSymbols = "~&@%+";
    QByteArray channelTypes = "#&";   // CHANTYPES
    CaseMapping caseMapping = CaseMapping::Rfc1459;
    qsizetype nickLength = 0;    // NICKLEN; 0: not said
    qsizetype channelLength = 0; // CHANNELLEN; 0: not said
    QByteArray network;          // NETWORK, unescaped; empty: not said
    // CHANMODES=A,B,C,D: which channel modes take a parameter. A server that
    // names none has those of RFC 2811 (O gives a status there, as a
    // parameter of its own; the prefix modes are asked of PREFIX first).
    QByteArray listModes = "beI";         // A: a mask, both ways
    QByteArray parameterModes = "kO";     // B: a parameter, both ways
    QByteArray setParameterModes = "l";   // C: a parameter when set only
    QByteArray flagModes = "aimnpqrst";   // D: never a parameter

    bool operator==(const ServerOptions&) const = default;
};

// Takes the tokens of one 005 line (the parameters between our nick and the
// closing text) into options. "-TOKEN" returns a value to its default; a
// token with a value that makes no sense leaves the option as it was.
void ApplyServerOptions(ServerOptions& options, const QByteArrayList& tokens);

// The parameters of a 005 message that are tokens.
QByteArrayList ServerOptionTokens(const QByteArrayList& params, bool trailing);

// A names entry: the prefix symbols of its modes at the front (multi-prefix
// gives several, "@+bob"), the nick, and perhaps its user and host at the
// end (userhost-in-names, "bob!b@host"), which are dropped.
struct NamesEntry {
    QByteArrayView prefixes;
    QByteArrayView nick;
};
NamesEntry ParseNamesEntry(const ServerOptions& options, QByteArrayView entry);

// A nick by the server's rules: within its NICKLEN (or the longest any
// server allows) and without one of its channel types in front.
bool IsNickOn(const ServerOptions& options, QByteArrayView nick);

// The status symbol a channel mode gives by PREFIX ('@' for 'o'); 0 for a
// mode that gives none.
char StatusSymbolOf(const ServerOptions& options, char mode);

// Whether a channel mode takes the next parameter when set (`adding`) or
// unset: the prefix modes and the kinds A and B always, C only when set.
// A letter the server names nowhere takes none.
bool TakesParameter(const ServerOptions& options, char mode, bool adding);

} // namespace orvex
