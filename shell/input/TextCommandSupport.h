// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversation/TabList.h"
#include "shell/input/LinePlan.h"
#include "shell/input/TextCommandPlans.h"

#include <QString>

#include <utility>

namespace orvex {

// What the planning functions of the text commands share: the shape of a
// plan, the facts they ask about, and the split of an argument into words.

inline LinePlan Rejected() {
    return {{}, LineEnd::Rejected};
}

inline LineStep Send(SendCommand::Verb verb, QStringList arguments) {
    return SendCommand{verb, std::move(arguments)};
}

inline LineStep ShowInSystem(const QString& text) {
    return ShowOwnLine{StatusTabName.toString(), ShowOwnLine::Look::System, text};
}

inline LineStep ShowInfo(const QString& tab, const QString& text) {
    return ShowOwnLine{tab, ShowOwnLine::Look::Info, text};
}

// A line that was meant to go out must not look sent: without a link
// "System" says so instead, and the line is cleared as it would have been.
LinePlan WhenConnected(const LineFacts& facts, std::vector<LineStep> steps);

inline bool OnStatusTab(const TypedCommand& command) {
    return command.facts.shownTab == StatusTabName;
}

inline bool HasTab(const LineFacts& facts, const QString& name) {
    return facts.findTab(name) >= 0;
}

// A typed name that starts with a channel type the server names (until it
// does, "#" and "&"). What else makes a valid name is the server's to judge:
// "/join #a,#b" is two channels.
inline bool IsChannelName(const LineFacts& facts, const QString& name) {
    return !name.isEmpty() && name.front().unicode() < 0x80 &&
           facts.channelTypes.contains(name.front().toLatin1());
}

// "/join orvex" means "#orvex", the type every server has.
inline QString AsChannel(const LineFacts& facts, const QString& name) {
    return IsChannelName(facts, name) ? name : u'#' + name;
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
    const QString& shown = command.facts.shownTab;
    return IsChannelName(command.facts, shown) ? shown : QString();
}

// The tab limit comes before anything is sent; the line stays for later.
inline bool RoomForAnotherTab(const LineFacts& facts) {
    return !facts.tabsFull;
}
LinePlan NoRoomFor(const QString& name);

} // namespace orvex
