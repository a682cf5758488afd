// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "irc/CaseMapping.h"
#include "resources/TextFormat.h"

#include <QByteArrayView>
#include <QString>
#include <string>

namespace orvex {

class ClientContext;

// Shows a finished fragment in the named tab; dropped when there is none.
void ShowInTab(ClientContext& context, const QString& tabName, const QString& fragment);
void ShowInStatusTab(ClientContext& context, const QString& fragment);

// A time the server gave in seconds since 1970, as every line shows a
// moment (DateTimeText); a field that is no such number as it came.
QString MomentText(const QString& secondsSinceEpoch);

// The nick the server knows us by, as the session has it: the stored nick
// is only what an attempt starts with (ClientSession::BeginAttempt), and a
// change the user made in the settings counts once the server confirms it.
QString NickInUse(ClientContext& context);

// The nick in use, compared as the server compares nicks.
bool IsOwnNick(ClientContext& context, const QString& nick);

// The text names the user: the nick in use, or a highlight word of the
// settings, compared by the server's case mapping.
bool NamesTheUser(ClientContext& context, const QString& text);

// The nick the server now knows us by. The stored nick is the user's choice:
// it takes the new one only when the user asked for it.
void TakeOwnNick(ClientContext& context, const QString& newNick);

// One name to the server, by its case mapping.
bool IsSameName(ClientContext& context, const QString& a, const QString& b);
bool IsSameNameUnder(CaseMapping mapping, const QString& a, const QString& b);

// A channel by the server's channel types.
bool IsChannel(ClientContext& context, const QString& name);
bool IsChannel(ClientContext& context, const QByteArray& name);

// The member list and the tabs take the case mapping the server announced.
void FollowCaseMapping(ClientContext& context);

} // namespace orvex
