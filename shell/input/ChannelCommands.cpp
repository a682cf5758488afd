// SPDX-License-Identifier: GPL-3.0-or-later
// The text commands that work on a channel and its members.
#include "events/IgnoreList.h"
#include "shell/input/LineOutcome.h"
#include "shell/input/TextCommandSupport.h"

#include <QStringList>

#include <string_view>

namespace orvex {
namespace {

// Servers take a few mode changes with parameters per line; three is the
// least any of them announces.
constexpr qsizetype kModesPerLine = 3;

QStringList Words(const QString& text) {
    return text.split(u' ', Qt::SkipEmptyParts);
}

// The commands that set or take a mode of members: each word typed is a nick,
// or for bans a nick or a mask.
struct MemberModeRow {
    std::u16string_view command;
    char16_t sign;
    char16_t mode;
    bool asBanMasks;
};

constexpr MemberModeRow kMemberModes[] = {
    {u"op", u'+', u'o', false},    {u"deop", u'-', u'o', false}, {u"voice", u'+', u'v', false},
    {u"devoice", u'-', u'v', false}, {u"ban", u'+', u'b', true},   {u"unban", u'-', u'b', true},
};

// "+o" for each of the words, on the shown channel, a few per MODE line.
void SetMemberModes(const TypedCommand& command, const MemberModeRow& row) {
    const QString channel = ShownChannel(command);
    QStringList targets = Words(command.argument);
    if (channel.isEmpty() || targets.isEmpty()) {
        RejectLine(command.context);
        return;
    }
    if (!ConnectedOrReported(command.context))
        return;
    if (row.asBanMasks) {
        for (QString& target : targets)
            target = FullMask(target);
    }
    for (qsizetype i = 0; i < targets.size(); i += kModesPerLine) {
        const QStringList group = targets.mid(i, kModesPerLine);
        const QString modes = QChar(row.sign) + QString(group.size(), QChar(row.mode)) + u' ' +
                              group.join(u' ');
        Connection(command).SendMode(Bytes(Wire(command, channel)), Bytes(Wire(command, modes)));
    }
    ClearInputLine(command.context);
}

} // namespace

// "/part" alone leaves the shown channel or ends the shown private talk.
void RunPartShown(const TypedCommand& command) {
    if (OnStatusTab(command)) {
        RejectLine(command.context);
        return;
    }
    RunPart({command.context, command.line, command.currentTab, command.currentTab});
}

// Without a channel: the shown one, or in "System" every visible channel.
void RunNames(const TypedCommand& command) {
    if (!ConnectedOrReported(command.context))
        return;
    const QString named = SplitFirstWord(command.argument).first;
    const QString channel = named.isEmpty() ? ShownChannel(command) : named;
    if (channel.isEmpty())
        Connection(command).SendRaw("NAMES");
    else
        Connection(command).SendRaw(Bytes("NAMES " + Wire(command, channel)));
    ClearInputLine(command.context);
}

void RunInvite(const TypedCommand& command) {
    const auto [nick, named] = SplitFirstWord(command.argument);
    const QString channel = named.isEmpty() ? ShownChannel(command) : named.section(u' ', 0, 0);
    if (nick.isEmpty() || channel.isEmpty()) {
        RejectLine(command.context);
        return;
    }
    if (!ConnectedOrReported(command.context))
        return;
    Connection(command).SendRaw(
        Bytes("INVITE " + Wire(command, nick) + ' ' + Wire(command, AsChannel(command, channel))));
    ClearInputLine(command.context);
}

// "/kick #chan nick [reason]", or in a channel's tab "/kick nick [reason]".
void RunKick(const TypedCommand& command) {
    auto [channel, rest] = SplitFirstWord(command.argument);
    if (!IsChannelName(command, channel)) {
        rest = command.argument;
        channel = ShownChannel(command);
    }
    const auto [nick, typedReason] = SplitFirstWord(rest);
    const QString reason = ReasonText(typedReason);
    if (channel.isEmpty() || nick.isEmpty()) {
        RejectLine(command.context);
        return;
    }
    if (!ConnectedOrReported(command.context))
        return;
    QByteArray line = "KICK " + Wire(command, channel) + ' ' + Wire(command, nick);
    if (!reason.isEmpty())
        line += " :" + Wire(command, reason);
    Connection(command).SendRaw(Bytes(line));
    ClearInputLine(command.context);
}

// The word typed, as the grammar matched it: its first letter in either case.
void RunMemberMode(const TypedCommand& command) {
    const QString word = command.line.section(u' ', 0, 0).mid(1);
    for (const MemberModeRow& row : kMemberModes) {
        const QStringView name(row.command);
        if (word.size() == name.size() && word[0].toLower() == name[0] &&
            QStringView(word).mid(1) == name.mid(1)) {
            SetMemberModes(command, row);
            return;
        }
    }
}

} // namespace orvex
