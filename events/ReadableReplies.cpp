// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/ReadableReplies.h"

#include "conversation/ChatLineFormat.h"
#include "conversation/IrcFormatting.h"
#include "conversation/TabList.h"
#include "events/ClientSession.h"
#include "events/HandlerSupport.h"
#include "irc/CaseMapping.h"
#include "resources/TextId.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace orvex {
namespace {

// Turns numeric server replies into the effects that show them in readable form. A WHOIS is spread
// over several calls: WhoisUser starts the nick's block, WhoisPart and Away add lines to it, and
// WhoisEnd shows the gathered lines and closes it. The handlers keep nothing themselves; they read
// the block from the session's whoisUnderway and ask for changes to it through the effects they
// return, so the order of those effects matters.
constexpr qint64 kMinute = 60;
constexpr qint64 kHour = 60 * kMinute;
constexpr qint64 kDay = 24 * kHour;

QString Number(qint64 value) {
    return QString::number(value);
}

// Needs a non-empty field list when the reply has a trailing parameter, since last() may not be
// called on an empty one. StatusText deals with that case before calling this.
QString Trailing(const inbound::Numeric& reply, const HandlerFacts& facts) {
    return reply.trailing ? facts.decode(reply.fields.last()) : QString();
}

// The fields from `first` on, the trailing one included, joined by blanks.
QString WordsFrom(const inbound::Numeric& reply, qsizetype first, const HandlerFacts& facts) {
    QStringList words;
    for (qsizetype i = first; i < reply.fields.size(); ++i)
        words.append(facts.decode(reply.fields[i]));
    return words.join(u' ');
}

// Folded by the server's case mapping, so that replies spelling the nick in different case find
// the same block.
QByteArray WhoisKey(const inbound::Numeric& reply, const HandlerFacts& facts) {
    return FoldCase(reply.fields[0], facts.Server().caseMapping);
}

Effects BlockLine(const inbound::Numeric& reply, const QString& text) {
    return {AddWhoisLine{reply.fields[0], FormatInfoLine(text)}};
}

// "me nick 31 1798918590 :seconds idle, signon time"; some servers give
// the idle seconds alone.
QString IdleText(const inbound::Numeric& reply, const HandlerFacts& facts) {
    bool isNumber = false;
    // A value that is no number, or is negative, is shown in the server's own words.
    const qint64 idle = facts.decode(reply.fields[1]).toLongLong(&isNumber);
    const QString idleText =
        isNumber && idle >= 0 ? DurationText(idle) : facts.decode(reply.fields[1]);
    // The trailing text is itself one of the fields. In "nick 31 :seconds idle" the third field is
    // that text and not a time, so a sign-on needs four fields there, but three when nothing
    // trails.
    const qsizetype signOnFields = reply.trailing ? 4 : 3;
    if (reply.fields.size() < signOnFields)
        return TextWith(TextId::WhoisBlockIdle, {idleText});
    return TextWith(TextId::WhoisBlockIdleSignOn,
                    {idleText, MomentText(facts.decode(reply.fields[2]))});
}

QString PartText(const inbound::Numeric& reply, const HandlerFacts& facts) {
    // With just two fields the trailing one is the server name itself, which must not be repeated
    // as its description.
    if (reply.code == "312")
        return reply.trailing && reply.fields.size() > 2
                   ? TextWith(TextId::WhoisBlockServerAbout,
                              {facts.decode(reply.fields[1]), Trailing(reply, facts)})
                   : TextWith(TextId::WhoisBlockServer, {facts.decode(reply.fields[1])});
    if (reply.code == "317")
        return IdleText(reply, facts);
    if (reply.code == "319")
        return TextWith(TextId::WhoisBlockChannels, {Trailing(reply, facts).trimmed()});
    if (reply.code == "330")
        return TextWith(TextId::WhoisBlockAccount, {facts.decode(reply.fields[1])});
    // Starts after the nick. Blank text comes back empty, and WhoisPart then adds no line.
    const QString words = WordsFrom(reply, 1, facts);
    // The server's own words, in whatever language it speaks.
    return words.trimmed().isEmpty() ? QString() : u"- "_s + words;
}

} // namespace

// Whole divisions drop what is below the second unit: 7509 s is 2 h with 309 s left, which gives 5
// min, and the last 9 s are not told. A unit begins at its exact length, so 60 s reads as 1 min
// and 0 s.
QString DurationText(qint64 seconds) {
    if (seconds >= kDay)
        return TextWith(TextId::DurationDays,
                        {Number(seconds / kDay), Number(seconds % kDay / kHour)});
    if (seconds >= kHour)
        return TextWith(TextId::DurationHours,
                        {Number(seconds / kHour), Number(seconds % kHour / kMinute)});
    if (seconds >= kMinute)
        return TextWith(TextId::DurationMinutes,
                        {Number(seconds / kMinute), Number(seconds % kMinute)});
    return TextWith(TextId::DurationSeconds, {Number(seconds)});
}

namespace handle::readable {

// "me nick user host * :Full Name".
Effects WhoisUser(const inbound::Numeric& reply, const HandlerFacts& facts) {
    const QString nick = facts.decode(reply.fields[0]);
    const QString address = facts.decode(reply.fields[1]) + u'@' + facts.decode(reply.fields[2]);
    // With three fields the trailing one is the host, already used in the address.
    const QString name =
        reply.trailing && reply.fields.size() > 3 ? Trailing(reply, facts) : QString();
    // Goes ahead of AddWhoisLine, so that lines left by a WHOIS that never ended are dropped and
    // the new line is not.
    Effects effects{EndWhois{reply.fields[0]}};
    if (facts.IsOwnNick(nick))
        effects.push_back(OwnUserHost{address});
    effects.push_back(AddWhoisLine{
        reply.fields[0],
        FormatInfoLine(name.isEmpty()
                           ? TextWith(TextId::WhoisBlockUser, {nick, address})
                           : TextWith(TextId::WhoisBlockUserNamed, {nick, address, name}))});
    return effects;
}

Effects WhoisPart(const inbound::Numeric& reply, const HandlerFacts& facts) {
    const QString text = PartText(reply, facts);
    return text.isEmpty() ? Effects{} : BlockLine(reply, text);
}

Effects WhoisEnd(const inbound::Numeric& reply, const HandlerFacts& facts) {
    const QString shown = facts.session.Tabs().CurrentName();
    Effects effects;
    // A nick with no block yields an empty list, so that only EndWhois is returned.
    for (const QString& fragment :
         facts.session.Facts().whoisUnderway.value(WhoisKey(reply, facts)))
        effects.push_back(ShowLine{shown, fragment});
    effects.push_back(EndWhois{reply.fields[0]});
    return effects;
}

Effects Away(const inbound::Numeric& reply, const HandlerFacts& facts) {
    const QString text = Trailing(reply, facts);
    // A block under way is what tells a WHOIS part from the answer to a message.
    if (facts.session.Facts().whoisUnderway.contains(WhoisKey(reply, facts)))
        return BlockLine(reply, TextWith(TextId::WhoisBlockAway, {text}));
    const QString nick = facts.decode(reply.fields[0]);
    const QString tab = facts.HasTab(nick) ? nick : facts.session.Tabs().CurrentName();
    return {ShowLine{tab, FormatInfoLine(TextWith(TextId::IsAway, {nick, text}))}};
}

// "me #chan 5 :[+nt] all about tea": the topic as plain text.
Effects ListItem(const inbound::Numeric& reply, const HandlerFacts& facts) {
    // In "#chan :topic" the second field is the topic, so the count is 0, as it is for text that
    // is no number.
    const int users = reply.fields.size() > 1 && !(reply.trailing && reply.fields.size() == 2)
                          ? facts.decode(reply.fields[1]).toInt()
                          : 0;
    const QString topic =
        reply.trailing && reply.fields.size() > 1 ? Trailing(reply, facts) : QString();
    // Trimmed after stripping, since blanks inside formatting codes reach the ends only then.
    return {
        ListChannel{{facts.decode(reply.fields[0]), users, StripIrcFormatting(topic).trimmed()}}};
}

Effects ListEnd(const inbound::Numeric&, const HandlerFacts&) {
    return {EndChannelList{}};
}

Effects StatusText(const inbound::Numeric& reply, const HandlerFacts& facts) {
    // A lone trailing parameter is held in the target's place; without one there is nothing to
    // say.
    if (reply.fields.isEmpty())
        return reply.trailing ? Effects{ShowLine{StatusTabName.toString(),
                                                 FormatSysLine(facts.decode(reply.target))}}
                              : Effects{};
    const QString trailing = Trailing(reply, facts);
    const QStringList said = trailing.split(u' ', Qt::SkipEmptyParts);
    QStringList words;
    for (qsizetype i = 0; i < reply.fields.size() - (reply.trailing ? 1 : 0); ++i) {
        const QString word = facts.decode(reply.fields[i]);
        // A word also counts as said when one closing mark follows it: "4" matches "4," but not
        // "42".
        const bool repeated = std::any_of(said.begin(), said.end(), [&word](const QString& w) {
            return w == word || (w.startsWith(word) && w.size() == word.size() + 1 &&
                                 !w.back().isLetterOrNumber());
        });
        if (!repeated)
            words.append(word);
    }
    // Added whole, with its own spacing; the split words serve only for comparing.
    if (reply.trailing)
        words.append(trailing);
    const QString text = words.join(u' ');
    if (text.trimmed().isEmpty())
        return {};
    return {ShowLine{StatusTabName.toString(), FormatSysLine(text)}};
}

} // namespace handle::readable
} // namespace orvex
