// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace orvex {

class ClientContext;

enum class MessageKind { Message, Action, Notice };

// Sends `text` to `target` as lines of the given kind, as many as it takes
// for each to stay within the server's limit once the server puts our
// prefix before it; returns the parts as they were sent, in order. The
// caller has made sure that the connection is up.
QStringList SendInParts(ClientContext& context, MessageKind kind, const QString& target,
                        const QString& text);

// Sends `text` to `target` as a message and shows each part as sent: in the
// tab `shownIn`, or when that is empty in "System" with the target named.
void SendMessage(ClientContext& context, const QString& target, const QString& text,
                 const QString& shownIn);

} // namespace orvex
