// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/EventIntake.h"

#include "conversation/ChatLineFormat.h"
#include "conversation/LineTime.h"
#include "conversation/TabList.h"
#include "events/ChannelEvents.h"
#include "events/ChannelReplies.h"
#include "events/ClientContext.h"
#include "events/ConnectionEvents.h"
#include "events/HandlerSupport.h"
#include "events/IgnoreList.h"
#include "events/MessageEvents.h"
#include "events/NumericReplies.h"
#include "events/ReadableReplies.h"
#include "events/ReceivedMessage.h"
#include "events/Registration.h"
#include "events/RunEffects.h"
#include "irc/InboundMessage.h"
#include "irc/ServerTime.h"
#include "resources/TextId.h"
#include "settings/ClientSettings.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <iterator>

namespace orvex {
namespace {

using NumericHandler = void (*)(ClientContext&, const inbound::Numeric&, const Decode&);

// Taken, so that its text is not shown as a status line, but nothing to do:
// the end of a WHOIS and of USERS.
void Taken(ClientContext&, const inbound::Numeric&, const Decode&) {}

// A numeric handler that returns what the reply does.
template <Effects (*handler)(const inbound::Numeric&, const HandlerFacts&)>
void Effecting(ClientContext& context, const inbound::Numeric& reply, const Decode&) {
    RunEffects(context, handler(reply, FactsFor(context)));
}

struct NumericEntry {
    const char* code;
    NumericHandler handler;
};

// The numerics the client acts on beyond showing them; any other shows its
// fields as a status line.
constexpr NumericEntry kNumericTable[] = {
    {"902", handle::LoginFailed},
    {"903", handle::LoginEnded},
    {"904", handle::LoginFailed},
    {"905", handle::LoginFailed},
    {"906", handle::LoginEnded},
    {"907", handle::LoginEnded},
    {"432", handle::NickRefused},
    {"433", handle::NickRefused},
    {"437", handle::NickRefused},
    {"366", Effecting<handle::NamesEnded>},
    {"375", Effecting<handle::MotdSeparator>},
    {"372", Effecting<handle::MotdLine>},
    {"376", Effecting<handle::MotdEnded>},
    {"422", Effecting<handle::MotdEnded>},
    {"324", Effecting<handle::ChannelModes>},
    {"329", Effecting<handle::ChannelCreated>},
    {"333", Effecting<handle::TopicSetter>},
    {"394", Taken},
    {"321", Effecting<handle::ListStart>},
    {"322", Effecting<handle::ListItem>},
    {"323", Effecting<handle::ListEnd>},
    {"311", Effecting<handle::WhoisUser>},
    {"312", Effecting<handle::WhoisServer>},
    {"313", Effecting<handle::WhoisOperator>},
    {"317", Effecting<handle::WhoisIdle>},
    {"318", Taken},
    {"319", Effecting<handle::WhoisChannels>},
    {"378", Effecting<handle::WhoisHost>},
};

// Where the replies read in the desktop's form, these take the place of the
// lines above, and any reply the tables leave shows its words once.
constexpr NumericEntry kReadableNumericTable[] = {
    {"311", Effecting<handle::readable::WhoisUser>},
    {"312", Effecting<handle::readable::WhoisPart>},
    {"317", Effecting<handle::readable::WhoisPart>},
    {"319", Effecting<handle::readable::WhoisPart>},
    {"330", Effecting<handle::readable::WhoisPart>},
    {"313", Effecting<handle::readable::WhoisPart>},
    {"378", Effecting<handle::readable::WhoisPart>},
    {"671", Effecting<handle::readable::WhoisPart>},
    {"276", Effecting<handle::readable::WhoisPart>},
    {"307", Effecting<handle::readable::WhoisPart>},
    {"320", Effecting<handle::readable::WhoisPart>},
    {"335", Effecting<handle::readable::WhoisPart>},
    {"338", Effecting<handle::readable::WhoisPart>},
    {"318", Effecting<handle::readable::WhoisEnd>},
    {"301", Effecting<handle::readable::Away>},
    {"321", Taken},
    {"322", Effecting<handle::readable::ListItem>},
    {"323", Effecting<handle::readable::ListEnd>},
};

template <const auto& entries> QHash<QByteArray, NumericHandler> ByCode() {
    QHash<QByteArray, NumericHandler> table;
    for (const NumericEntry& entry : entries)
        table.insert(entry.code, entry.handler);
    return table;
}

NumericHandler HandlerFor(const QByteArray& code, bool readable) {
    static const QHash<QByteArray, NumericHandler> byCode = ByCode<kNumericTable>();
    static const QHash<QByteArray, NumericHandler> readableByCode = ByCode<kReadableNumericTable>();
    if (!readable)
        return byCode.value(code, Effecting<handle::StatusText>);
    if (const NumericHandler handler = readableByCode.value(code, nullptr))
        return handler;
    return byCode.value(code, Effecting<handle::readable::StatusText>);
}

// A message that does not fit its command reaches no handler. Where a
// server's broken reply could leave the user waiting for an answer that
// never comes (a message, a notice, the registration), "System" says so once
// per command and connection; the membership, topic and numeric replies
// drop theirs without a word, as their lines always did.
constexpr QByteArrayView kUnreadableSaid[] = {"PRIVMSG", "NOTICE", "CAP", "AUTHENTICATE",
                                              "CHGHOST"};

void Unreadable(ClientContext& context, const inbound::Malformed& malformed) {
    const bool said = std::find(std::begin(kUnreadableSaid), std::end(kUnreadableSaid),
                                malformed.command) != std::end(kUnreadableSaid);
    QSet<QByteArray>& reported = context.Session().Facts().unreadableCommands;
    if (!said || reported.contains(malformed.command))
        return;
    reported.insert(malformed.command);
    ShowInStatusTab(context, FormatSysLine(TextWith(TextId::UnreadableMessage,
                                                    {QString::fromLatin1(malformed.command)})));
}

// Each typed message to the one handler of its type.
struct Dispatch {
    ClientContext& context;
    const Decode& decode;
    const HandlerFacts facts = FactsFor(context);

    void Run(const Effects& effects) const { RunEffects(context, effects); }

    void operator()(const inbound::Malformed& message) const { Unreadable(context, message); }
    void operator()(const inbound::Other& message) const {
        Run(handle::StatusText(message, facts));
    }
    void operator()(const inbound::Numeric& message) const {
        HandlerFor(message.code, context.Session().ReadableReplies())(context, message, decode);
    }
    // Presence and accounts of others (away-notify, account-notify): the
    // member list keeps nicks only, so nothing changes.
    void operator()(const inbound::Presence&) const {}
    void operator()(const inbound::Privmsg& message) const { Run(handle::Privmsg(message, facts)); }
    void operator()(const inbound::Notice& message) const { Run(handle::Notice(message, facts)); }
    void operator()(const inbound::Join& message) const { Run(handle::Join(message, facts)); }
    void operator()(const inbound::Part& message) const {
        Run(handle::PartChannel(message, facts));
    }
    void operator()(const inbound::Kick& message) const { Run(handle::Kick(message, facts)); }
    void operator()(const inbound::Quit& message) const { Run(handle::Quit(message, facts)); }
    void operator()(const inbound::NickChange& message) const {
        Run(handle::NickChange(message, facts));
    }
    void operator()(const inbound::Mode& message) const { Run(handle::Mode(message, facts)); }
    void operator()(const inbound::Topic& message) const { Run(handle::Topic(message, facts)); }
    void operator()(const inbound::Ping& message) const { Run(handle::Ping(message, facts)); }
    void operator()(const inbound::Capability& message) const {
        handle::Capability(context, message, decode);
    }
    void operator()(const inbound::Authenticate& message) const {
        handle::Authenticate(context, message, decode);
    }
    void operator()(const inbound::HostChange& message) const {
        Run(handle::HostChange(message, facts));
    }
    void operator()(const inbound::Welcome& message) const { Run(handle::Welcome(message, facts)); }
    void operator()(const inbound::ServerSupport& message) const {
        Run(handle::ServerOptions(message, facts));
    }
    void operator()(const inbound::TopicReply& message) const {
        Run(handle::TopicReply(message, facts));
    }
    void operator()(const inbound::Names& message) const { Run(handle::Names(message, facts)); }
    void operator()(const inbound::Invite& message) const { Run(handle::Invite(message, facts)); }
    void operator()(const inbound::ClosingLink& message) const {
        handle::ClosingLink(context, message, decode);
    }
};

} // namespace

// The tabs take the batch as one: only the lines that can still be seen when
// it ends are written, at most once a frame.
void HandleMessages(ClientContext& context, const QList<IrcMessage>& batch) {
    TabList& tabs = context.Session().Tabs();
    tabs.BeginBatch();
    for (const IrcMessage& message : batch)
        HandleMessage(context, message);
    tabs.EndBatch();
}

void HandleMessage(ClientContext& context, const IrcMessage& message) {
    const LineTimeScope sent(ServerTimeOf(message));
    // Messages, actions, notices and CTCP of an ignored sender go nowhere,
    // and a CTCP request gets no answer.
    const bool fromPeer = message.command == "PRIVMSG" || message.command == "NOTICE";
    if (fromPeer &&
        IsIgnored(context.Settings(), ReceivedMessage(message, context.Settings().CodePage())))
        return;
    const Decode decode{context.Settings().CodePage()};
    std::visit(Dispatch{context, decode},
               inbound::Typed(message, context.Session().Facts().server));
}

} // namespace orvex
