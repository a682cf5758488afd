// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orvex {

class ClientContext;

// What one text command works with: the whole line (s), the name of the
// shown tab, and the argument taken from the command's fixed position.
struct TypedCommand {
    ClientContext& context;
    const QString& line;
    const QString& currentTab;
    QString argument;
};

// Runs a line that begins with "/", "," or "." by the text command grammar.
void RunTextCommand(ClientContext& context, const QString& line, const QString& currentTab);

// One function per command action.
void RunAway(const TypedCommand& command);
void RunJoin(const TypedCommand& command);
void RunMode(const TypedCommand& command);
void RunAction(const TypedCommand& command);
void RunNotice(const TypedCommand& command);
void RunNick(const TypedCommand& command);
void RunPart(const TypedCommand& command);
void RunQuery(const TypedCommand& command);
void RunTopic(const TypedCommand& command);
void RunTopicQuery(const TypedCommand& command);
void RunVersion(const TypedCommand& command);
void RunWhois(const TypedCommand& command);

// Messages and the program (MessageCommands.cpp).
void RunMessage(const TypedCommand& command);
void RunCtcp(const TypedCommand& command);
void RunQuote(const TypedCommand& command);
void RunQuit(const TypedCommand& command);
void RunClose(const TypedCommand& command);

// Channels and their members (ChannelCommands.cpp).
void RunPartShown(const TypedCommand& command);
void RunNames(const TypedCommand& command);
void RunInvite(const TypedCommand& command);
void RunKick(const TypedCommand& command);
// /op, /deop, /voice, /devoice, /ban and /unban, told apart by the word typed.
void RunMemberMode(const TypedCommand& command);
// The ignore list (IgnoreCommands.cpp).
void RunIgnore(const TypedCommand& command);
void RunUnignore(const TypedCommand& command);
// A line whose second character starts no known command goes to the server
// without its first character.
void RunRaw(const TypedCommand& command);

} // namespace orvex
