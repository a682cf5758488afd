// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/HandlerSupport.h"

#include "conversation/Highlight.h"
#include "conversation/TabList.h"
#include "conversation/TimeFormat.h"
#include "events/ClientContext.h"
#include "irc/CaseMapping.h"
#include "irc/MemberList.h"
#include "irc/NameRules.h"
#include "resources/TextId.h"
#include "settings/ClientSettings.h"

#include <QDateTime>

namespace orvex {
void ShowInTab(ClientContext& context, const QString& tabName, const QString& fragment) {
    context.Session().Tabs().AppendLine(tabName, fragment);
}

void ShowInStatusTab(ClientContext& context, const QString& fragment) {
    context.Session().Tabs().AppendLine(StatusTabName.toString(), fragment);
}

QString MomentText(const QString& secondsSinceEpoch) {
    bool isNumber = false;
    const qint64 seconds = secondsSinceEpoch.toLongLong(&isNumber);
    if (!isNumber || seconds < 0)
        return secondsSinceEpoch;
    return DateTimeText(QDateTime::fromSecsSinceEpoch(seconds));
}

QString NickInUse(ClientContext& context) {
    return context.Session().Facts().ownNick;
}

// Folding leaves every byte outside ASCII as it is, so folded UTF-8 is equal
// exactly when the folded names are. That keeps each name's length, and two
// names that differ in ASCII alone compare unit by unit: the tab of every
// line is looked up this way, without a copy.
bool IsSameNameUnder(CaseMapping mapping, const QString& a, const QString& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x == y)
            continue;
        if (x >= 0x80 || y >= 0x80)
            return FoldCase(a.toUtf8(), mapping) == FoldCase(b.toUtf8(), mapping);
        if (FoldCase(static_cast<char>(x), mapping) != FoldCase(static_cast<char>(y), mapping))
            return false;
    }
    return true;
}

bool IsOwnNick(ClientContext& context, const QString& nick) {
    return IsSameName(context, nick, NickInUse(context));
}

bool NamesTheUser(ClientContext& context, const QString& text) {
    return IsHighlight(text, NickInUse(context),
                       HighlightWordsOf(context.Settings().HighlightWords),
                       context.Session().Facts().server.caseMapping);
}

// The stored nick is the user's choice: a change the server makes on its
// own holds for this session only.
void TakeOwnNick(ClientContext& context, const QString& newNick) {
    ConnectionFacts& facts = context.Session().Facts();
    facts.ownNick = newNick;
    if (!IsSameName(context, newNick, facts.requestedNick))
        return;
    facts.requestedNick.clear();
    context.Settings().KeepOwnNick(newNick);
    context.SaveSettings();
}

bool IsSameName(ClientContext& context, const QString& a, const QString& b) {
    return IsSameNameUnder(context.Session().Facts().server.caseMapping, a, b);
}

bool IsChannel(ClientContext& context, const QString& name) {
    return IsChannel(context, name.toUtf8());
}

bool IsChannel(ClientContext& context, const QByteArray& name) {
    return IsChannelName(name, context.Session().Facts().server.channelTypes);
}

void FollowCaseMapping(ClientContext& context) {
    const CaseMapping mapping = context.Session().Facts().server.caseMapping;
    context.Members().SetCaseMapping(mapping);
    context.Session().Tabs().SetSameNameRule(
        [mapping](const QString& a, const QString& b) { return IsSameNameUnder(mapping, a, b); });
}

} // namespace orvex
