// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversation/TabSet.h"
#include "events/ClientContext.h"
#include "events/WireText.h"
#include "irc/IrcConnection.h"
#include "shell/input/TextCommands.h"

#include <QByteArray>
#include <QString>

#include <utility>

namespace orvex {

// What the text command actions share: the wire conversion, the parts of the
// window they reach, and the split of an argument into words.

inline QByteArray Wire(const TypedCommand& command, const QString& text) {
    return ConvertToWire(command.context, text);
}

inline IrcConnection& Connection(const TypedCommand& command) {
    return command.context.Connection();
}

inline TabSet& Tabs(const TypedCommand& command) {
    return command.context.Tabs();
}

inline bool OnStatusTab(const TypedCommand& command) {
    return command.currentTab == StatusTabName;
}

// A typed name that starts with a channel type the server names (until it
// does, "#" and "&"). What else makes a valid name is the server's to judge:
// "/join #a,#b" is two channels.
inline bool IsChannelName(const TypedCommand& command, const QString& name) {
    const QByteArray& channelTypes = command.context.Session().Facts().server.channelTypes;
    return !name.isEmpty() && name.front().unicode() < 0x80 &&
           channelTypes.contains(name.front().toLatin1());
}

// "/join orvex" means "#orvex", the type every server has.
inline QString AsChannel(const TypedCommand& command, const QString& name) {
    return IsChannelName(command, name) ? name : u'#' + name;
}

// The text before the first space, and all after it, unchanged.
inline std::pair<QString, QString> SplitFirstWord(const QString& text) {
    const qsizetype space = text.indexOf(u' ');
    if (space < 0)
        return {text, QString()};
    return {text.left(space), text.mid(space + 1)};
}

// A reason typed the way the raw line would take it (":enough") keeps no
// colon of its own: the line gives it one.
inline QString ReasonText(const QString& text) {
    return text.startsWith(u':') ? text.mid(1) : text;
}

// The channel a command works on when none is named: the shown tab, when it
// is one; empty otherwise.
inline QString ShownChannel(const TypedCommand& command) {
    return IsChannelName(command, command.currentTab) ? command.currentTab : QString();
}

// An empty argument beeps and leaves the line for correction.
bool ArgumentGiven(const TypedCommand& command);

// The tab limit comes before anything is sent; the line stays for later.
bool RoomForAnotherTab(const TypedCommand& command, const QString& name);

QByteArray CtcpRequest(const QByteArray& body);

} // namespace orvex
