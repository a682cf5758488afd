// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/input/LinePlan.h"

#include <QString>

namespace orvex {

// What one text command is planned from: the whole line (s), the facts, and
// the argument taken from the command's fixed position.
struct TypedCommand {
    const LineFacts& facts;
    const QString& line;
    QString argument;
};

// One planning function per command action (TextCommandActions.cpp).
LinePlan PlanAway(const TypedCommand& command);
LinePlan PlanJoin(const TypedCommand& command);
LinePlan PlanMode(const TypedCommand& command);
LinePlan PlanAction(const TypedCommand& command);
LinePlan PlanNotice(const TypedCommand& command);
LinePlan PlanNick(const TypedCommand& command);
LinePlan PlanPart(const TypedCommand& command);
LinePlan PlanQuery(const TypedCommand& command);
LinePlan PlanTopic(const TypedCommand& command);
LinePlan PlanTopicQuery(const TypedCommand& command);
LinePlan PlanVersion(const TypedCommand& command);
LinePlan PlanWhois(const TypedCommand& command);

// Messages and the program (MessageCommands.cpp).
LinePlan PlanMessage(const TypedCommand& command);
LinePlan PlanCtcp(const TypedCommand& command);
LinePlan PlanQuote(const TypedCommand& command);
LinePlan PlanQuit(const TypedCommand& command);
LinePlan PlanClose(const TypedCommand& command);

// Channels and their members (ChannelCommands.cpp).
LinePlan PlanPartShown(const TypedCommand& command);
LinePlan PlanNames(const TypedCommand& command);
LinePlan PlanInvite(const TypedCommand& command);
LinePlan PlanKick(const TypedCommand& command);
// /op, /deop, /voice, /devoice, /ban and /unban, told apart by the word typed.
LinePlan PlanMemberMode(const TypedCommand& command);
// The ignore list (IgnoreCommands.cpp).
LinePlan PlanIgnore(const TypedCommand& command);
LinePlan PlanUnignore(const TypedCommand& command);
// A line whose second character starts no known command goes to the server
// without its first character.
LinePlan PlanRaw(const TypedCommand& command);

} // namespace orvex
