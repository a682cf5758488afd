#include "events/ChannelEvents.h"

#include "conversation/ChatLineFormat.h"
#include "conversation/TabSet.h"
#include "events/ClientContext.h"
#include "events/HandlerSupport.h"
#include "events/WireText.h"
#include "irc/IrcConnection.h"
#include "irc/IrcEvent.h"
#include "settings/ClientSettings.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace orvex::handle {
namespace {

constexpr int kJoinedText = 40049;
constexpr int kNowTalkingInText = 40050;
constexpr int kLeftText = 40051;
constexpr int kKickedText = 40061;
constexpr int kTooManyChannelsText = 40062;
constexpr int kNickChangedText = 40063;
constexpr int kSetsTopicText = 40064;
constexpr int kCurrentTopicText = 40066;
constexpr int kQuitText = 40068;

void ShowOwnJoin(ClientContext& context, const QString& channel) {
    TabSet& tabs = context.Tabs();
    // After a reconnect the server confirms channels whose tabs are still
    // open; those are shown again even when the set is full.
    const bool hasTab = tabs.FindTab(channel) >= 0;
    if (!hasTab && tabs.tabCount >= MaxTabs) {
        context.Connection().SendPart(Bytes(ConvertToWire(context, channel)));
        ShowInStatusTab(context, FormatSysLine(TextWith(kTooManyChannelsText, {channel})));
        return;
    }
    if (!hasTab)
        tabs.CreateTab(channel);
    tabs.ActivateTab(channel);
    ShowInTab(context, channel, FormatInfoLine(TextWith(kNowTalkingInText, {channel})));
}

struct PartedChannel {
    QString channel;
    QString reason;
};

// "#chan :reason", "#chan " or "#chan". The blank before the colon goes with
// the reason.
PartedChannel SplitPart(const QString& text) {
    const qsizetype blank = text.indexOf(u' ');
    if (blank < 0)
        return {text, {}};
    const qsizetype colon = text.indexOf(u':');
    if (colon < 0)
        return {text.trimmed(), {}};
    return {colon > 0 ? text.left(colon - 1) : QString(), text.mid(colon + 1)};
}

// The ":" that starts a topic; -1 when there is no topic to show.
qsizetype TopicColon(const QString& text) {
    const qsizetype colon = text.indexOf(u':');
    if (colon <= 1 || colon + 1 >= text.size())
        return -1;
    return colon;
}

} // namespace

void Join(ClientContext& context, IrcEvent& event) {
    const QString channel = WithoutLeadingColon(event.text);
    if (IsOwnNick(context, event.sourceName))
        ShowOwnJoin(context, channel);
    else
        ShowInTab(context, channel,
                  FormatInfoLine(TextWith(kJoinedText, {event.sourceName, channel})));
}

void QuitInChannel(ClientContext& context, IrcEvent& event) {
    event.text = WithoutLeadingColon(event.text);
    if (event.text.isEmpty())
        event.text = u" "_s;
    ShowInTab(context, event.target,
              FormatInfoLine(TextWith(kQuitText, {event.sourceName, event.text})));
}

// Some servers put a colon before the channel too; it is no part of the name.
void PartChannel(ClientContext& context, IrcEvent& event) {
    const PartedChannel part = SplitPart(WithoutLeadingColon(event.text));
    if (IsOwnNick(context, event.sourceName)) {
        context.Tabs().CloseTab(part.channel);
        context.Tabs().SwitchToTab(0);
        return;
    }
    const QString where =
        part.reason.isEmpty() ? part.channel : part.channel + u" ("_s + part.reason + u')';
    ShowInTab(context, part.channel,
              FormatInfoLine(TextWith(kLeftText, {event.sourceName, where})));
}

void Kick(ClientContext& context, IrcEvent& event) {
    const QString& text = event.text;
    const qsizetype blank = text.indexOf(u' ');
    if (blank < 0)
        return;
    const QString channel = text.left(blank);
    QString victim = text.mid(blank + 1);
    QString reason;
    // "victim :reason": the blank before the colon belongs to neither.
    if (const qsizetype colon = text.indexOf(u':', blank + 1); colon >= 0) {
        victim = text.mid(blank + 1, std::max<qsizetype>(colon - 1 - (blank + 1), 0));
        reason = text.mid(colon + 1);
    }
    ShowInTab(context, channel,
              FormatSysLine(TextWith(kKickedText, {event.sourceName, victim, reason})));
    // The tab stays so the user can read why; closing it then sends no PART.
    if (IsOwnNick(context, victim))
        context.Tabs().MarkTabKicked(channel, true);
}

void NickChange(ClientContext& context, IrcEvent& event) {
    const QString newNick = WithoutLeadingColon(event.text);
    const QString line = FormatInfoLine(TextWith(kNickChangedText, {event.sourceName, newNick}));
    if (IsOwnNick(context, event.sourceName)) {
        {
            const auto lock = context.Settings().LockConnectionFields();
            context.Settings().Nick = newNick;
        }
        context.SaveSettings();
    }
    // The member list already knows the new nick; its channels are the
    // only tabs that hear of the change.
    QStringList channels;
    context.Connection().ChannelsOfNick(Bytes(ConvertToWire(context, newNick)), channels,
                                        context.Settings().CodePage);
    for (const QString& channel : channels)
        ShowInTab(context, channel, line);
}

void Topic(ClientContext& context, IrcEvent& event) {
    const qsizetype colon = TopicColon(event.text);
    if (colon < 0)
        return;
    const QString channel = event.text.left(colon - 1);
    const QString topic = event.text.mid(colon + 1);
    ShowInTab(context, channel,
              FormatTopicLine(TextWith(kSetsTopicText, {event.sourceName, topic})));
}

// "me #chan :topic"; only channels whose name begins with "#" get the line.
void TopicReply(ClientContext& context, IrcEvent& event) {
    const qsizetype colon = TopicColon(event.text);
    if (colon < 0)
        return;
    const QString topic = event.text.mid(colon + 1);
    event.text.truncate(colon - 1);
    const qsizetype hash = event.text.indexOf(u'#');
    if (hash < 0)
        return;
    ShowInTab(context, event.text.mid(hash), FormatTopicLine(TextWith(kCurrentTopicText, {topic})));
}

} // namespace orvex::handle
