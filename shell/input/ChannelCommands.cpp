// SPDX-License-Identifier: GPL-3.0-or-later
// The text commands that work on a channel and its members.
#include "events/IgnoreList.h"
#include "shell/input/TextCommandSupport.h"

#include <QStringList>

#include <string_view>

namespace orvex {
namespace {

// Servers take a few mode changes with parameters per line; three is the
// least any of them announces.
constexpr qsizetype kModesPerLine = 3;

using Verb = SendCommand::Verb;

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
    {u"op", u'+', u'o', false},      {u"deop", u'-', u'o', false}, {u"voice", u'+', u'v', false},
    {u"devoice", u'-', u'v', false}, {u"ban", u'+', u'b', true},   {u"unban", u'-', u'b', true},
};

// "+o" for each of the words, on the shown channel, a few per MODE line.
LinePlan PlanMemberModes(const TypedCommand& command, const MemberModeRow& row) {
    const QString channel = ShownChannel(command);
    QStringList targets = Words(command.argument);
    if (channel.isEmpty() || targets.isEmpty())
        return Rejected();
    if (row.asBanMasks) {
        for (QString& target : targets)
            target = FullMask(target);
    }
    std::vector<LineStep> steps;
    for (qsizetype i = 0; i < targets.size(); i += kModesPerLine) {
        const QStringList group = targets.mid(i, kModesPerLine);
        const QString modes =
            QChar(row.sign) + QString(group.size(), QChar(row.mode)) + u' ' + group.join(u' ');
        steps.push_back(Send(Verb::Mode, {channel, modes}));
    }
    return WhenConnected(command.facts, std::move(steps));
}

} // namespace

// "/part" alone leaves the shown channel or ends the shown private talk.
LinePlan PlanPartShown(const TypedCommand& command) {
    if (OnStatusTab(command))
        return Rejected();
    return PlanPart({command.facts, command.line, command.facts.shownTab});
}

// Without a channel: the shown one, or in "System" every visible channel.
LinePlan PlanNames(const TypedCommand& command) {
    const QString named = SplitFirstWord(command.argument).first;
    const QString channel = named.isEmpty() ? ShownChannel(command) : named;
    const QString line = channel.isEmpty() ? QStringLiteral("NAMES") : "NAMES " + channel;
    return WhenConnected(command.facts, {Send(Verb::Raw, {line})});
}

LinePlan PlanInvite(const TypedCommand& command) {
    const auto [nick, named] = SplitFirstWord(command.argument);
    const QString channel = named.isEmpty() ? ShownChannel(command) : named.section(u' ', 0, 0);
    if (nick.isEmpty() || channel.isEmpty())
        return Rejected();
    return WhenConnected(command.facts, {Send(Verb::Raw, {"INVITE " + nick + u' ' +
                                                          AsChannel(command.facts, channel)})});
}

// "/kick #chan nick [reason]", or in a channel's tab "/kick nick [reason]".
LinePlan PlanKick(const TypedCommand& command) {
    auto [channel, rest] = SplitFirstWord(command.argument);
    if (!IsChannelName(command.facts, channel)) {
        rest = command.argument;
        channel = ShownChannel(command);
    }
    const auto [nick, typedReason] = SplitFirstWord(rest);
    const QString reason = ReasonText(typedReason);
    if (channel.isEmpty() || nick.isEmpty())
        return Rejected();
    QString line = "KICK " + channel + u' ' + nick;
    if (!reason.isEmpty())
        line += " :" + reason;
    return WhenConnected(command.facts, {Send(Verb::Raw, {line})});
}

// The word typed, as the grammar matched it: its first letter in either case.
LinePlan PlanMemberMode(const TypedCommand& command) {
    const QString word = command.line.section(u' ', 0, 0).mid(1);
    for (const MemberModeRow& row : kMemberModes) {
        const QStringView name(row.command);
        if (word.size() == name.size() && word[0].toLower() == name[0] &&
            QStringView(word).mid(1) == name.mid(1))
            return PlanMemberModes(command, row);
    }
    return {{}, LineEnd::Dropped};
}

} // namespace orvex
