// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/RunEffects.h"

#include "conversation/ChatLineFormat.h"
#include "conversation/Links.h"
#include "conversation/TabList.h"
#include "events/ClientContext.h"
#include "events/HandlerSupport.h"
#include "events/Registration.h"
#include "events/WireText.h"
#include "irc/CaseMapping.h"
#include "irc/IrcConnection.h"
#include "irc/MemberList.h"
#include "resources/TextId.h"
#include "settings/ClientSettings.h"

#include <algorithm>

namespace orvex {
namespace {

// The network's channels, each with its key, after the ones open already;
// through the connection's pacing, as the rejoins go. A blank or a comma
// would make a name or a key into several: such an entry is left out.
void JoinOnConnect(ClientContext& context, const QStringList& rejoined) {
    // An empty key passes both tests, so a channel without a key is still joined.
    const auto fits = [](const QString& word) {
        return !word.contains(u' ') && !word.contains(u',');
    };
    for (const AutoJoinChannel& channel : context.Settings().ChannelsOnConnect()) {
        // A channel that was just rejoined is skipped here, so no second JOIN goes out for it.
        const bool open = std::any_of(rejoined.begin(), rejoined.end(), [&](const QString& name) {
            return IsSameName(context, name, channel.name);
        });
        if (open || !IsChannel(context, channel.name) || !fits(channel.name) || !fits(channel.key))
            continue;
        // Name and key travel as one argument parted by a blank: "#a" with the key "k" becomes "#a
        // k". The tests above run on the text before this, since afterwards a stray blank could
        // not be told from the separator.
        QByteArray argument = ConvertToWire(context, channel.name);
        if (!channel.key.isEmpty())
            argument += ' ' + ConvertToWire(context, channel.key);
        context.Connection().SendJoin(Bytes(argument));
    }
}

// A WHOIS block keeps at most this many lines, and this many blocks are
// under way at once: a server that never ends its WHOIS grows nothing.
constexpr qsizetype kWhoisLinesKept = 32;
// With kWhoisLinesKept this bounds what a session stores for WHOIS at 16 * 32 = 512 fragments.
constexpr qsizetype kWhoisBlocksUnderway = 16;

// Holds one overload for each kind of effect, and std::visit picks the one that fits; a new kind
// in Effect that no overload accepts fails to compile. It keeps only a reference to the context,
// so it must not outlive the RunEffects call that made it.
struct EffectRunner {
    ClientContext& context;

    TabList& Tabs() const { return context.Session().Tabs(); }
    // Folds the name with the server's case mapping, so that differently cased spellings of one
    // name meet the same entry. The WHOIS blocks use it for nicks as well; adding and removing
    // must both go through it, or an entry would stay behind.
    QByteArray NamesKey(const QByteArray& channel) const {
        return FoldCase(channel, context.Session().Facts().server.caseMapping);
    }

    void operator()(const ShowLine& effect) const {
        Tabs().AppendLine(effect.tab, effect.fragment);
    }
    void operator()(const OpenAndShowTab& effect) const {
        if (Tabs().Find(effect.name) < 0)
            Tabs().Open(effect.name);
        Tabs().TakeOver(effect.name);
        Tabs().Activate(effect.name);
    }
    // An opened tab is current beside the shown one until a tab is shown.
    void operator()(const OpenTabBehind& effect) const {
        // The name is read before Open, which makes the new tab current; read later, it would name
        // the new tab and Activate would bring that to the front.
        const QString shown = Tabs().CurrentName();
        if (Tabs().Find(effect.name) < 0)
            Tabs().Open(effect.name);
        Tabs().TakeOver(effect.name);
        Tabs().Activate(shown);
    }
    void operator()(const TakeOverTab& effect) const { Tabs().TakeOver(effect.name); }
    void operator()(const MarkHighlighted& effect) const { Tabs().MarkHighlighted(effect.name); }
    void operator()(const NoteSpeaker& effect) const {
        Tabs().NoteSpeaker(effect.tab, effect.nick);
    }
    void operator()(const NotifyUser& effect) const {
        context.NotifyUser(effect.tab, effect.text, effect.kind);
    }
    void operator()(const PlayNewMessageSound&) const { context.PlayNewMessageSound(); }
    void operator()(const CloseChannelTab& effect) const {
        // The view moves to the first tab only when Close returns true; otherwise the shown tab
        // stays as it is.
        if (Tabs().Close(effect.name))
            Tabs().SwitchTo(0);
    }
    void operator()(const MarkKicked& effect) const { Tabs().MarkKicked(effect.name, true); }
    void operator()(const OwnNickChanged& effect) const { TakeOwnNick(context, effect.name); }
    void operator()(const OwnUserHost& effect) const {
        context.Session().Facts().ownUserHost = effect.userHost;
    }
    void operator()(const ShowInvitation& effect) const {
        // Stays an empty URL when the effect is not linked, and the channel then appears as plain
        // text. The inviter gets an empty link in either case.
        QUrl link;
        if (effect.linked)
            link = ChannelLink(context.Settings().CurrentConnectionParameters(), effect.channel);
        Tabs().AppendLine(Tabs().CurrentName(),
                          FormatInfoLine(LoadText(TextId::InvitesYou),
                                         {{effect.inviter, {}}, {effect.channel, link}}));
    }
    void operator()(const SetTopic& effect) const { Tabs().SetTopic(effect.tab, effect.topic); }
    void operator()(const AddMember& effect) const {
        context.Members().Add(effect.nick, effect.channel);
    }
    void operator()(const RemoveMember& effect) const {
        context.Members().Remove(effect.nick, effect.channel);
    }
    void operator()(const RenameMember& effect) const {
        context.Members().RenameNick(effect.from, effect.to);
    }
    void operator()(const SetMemberStatus& effect) const {
        context.Members().SetPrefix(effect.nick, effect.channel, effect.symbol, effect.on);
    }
    // Removes the channel's members together with the mark of a NAMES listing under way. Without
    // such a mark removeOne changes nothing, so this also fits a channel that no listing is
    // running for.
    void operator()(const ForgetChannel& effect) const {
        context.Members().RemoveChannel(effect.channel);
        context.Session().Facts().namesUnderway.removeOne(NamesKey(effect.channel));
    }
    // Forgets the channel first, so the new listing replaces the old members instead of adding to
    // them, and a listing begun twice leaves its key in namesUnderway once.
    void operator()(const NamesBegun& effect) const {
        (*this)(ForgetChannel{effect.channel});
        context.Session().Facts().namesUnderway.append(NamesKey(effect.channel));
    }
    void operator()(const AddNamedMembers& effect) const {
        MemberList& members = context.Members();
        for (const inbound::NamesMember& member : effect.members) {
            // The member is added before the prefixes are set, so that there is an entry for them
            // to go on.
            members.Add(member.nick, effect.channel);
            members.SetPrefixes(member.nick, effect.channel, member.prefixes);
        }
    }
    // Only the mark goes; the members gathered by AddNamedMembers stay.
    void operator()(const NamesEnded& effect) const {
        context.Session().Facts().namesUnderway.removeOne(NamesKey(effect.channel));
    }
    void operator()(const SendPart& effect) const {
        context.Connection().SendPart(Bytes(ConvertToWire(context, effect.channel)));
    }
    // The token is bytes already and skips ConvertToWire, which a channel name held as text needs.
    void operator()(const AnswerPing& effect) const {
        Tabs().ShowWaitingLines();
        context.Connection().SendPong(Bytes(effect.token));
    }
    // The order counts: the rejoins go first, then the configured channels that are not among
    // them, and the user's commands last, so that a command meant for a channel is handed over
    // after the JOIN for it.
    void operator()(const RejoinChannels& effect) const {
        context.Session().Facts().channelsRejoined = true;
        for (const QString& channel : effect.channels)
            context.Connection().SendJoin(Bytes(ConvertToWire(context, channel)));
        JoinOnConnect(context, effect.channels);
        if (const QStringList commands = context.Settings().CommandsOnConnect();
            !commands.isEmpty())
            context.RunConnectCommands(commands);
    }
    // The tokens are applied first, because FollowCaseMapping has to work with the mapping they
    // may have changed.
    void operator()(const TakeServerOptions& effect) const {
        ApplyServerOptions(context.Session().Facts().server, effect.tokens);
        FollowCaseMapping(context);
    }
    // Sets the registered flag, after which NickRefused no longer tries a fallback nick and
    // AfterAnswers begins no login.
    void operator()(const Registered&) const { handle::RegistrationDone(context); }
    void operator()(const AddWhoisLine& effect) const {
        QMap<QByteArray, QStringList>& underway = context.Session().Facts().whoisUnderway;
        const QByteArray key = NamesKey(effect.nick);
        // Only a nick without a block is turned away: with 16 under way, a seventeenth nick is
        // ignored while the 16 still take lines.
        if (!underway.contains(key) && underway.size() >= kWhoisBlocksUnderway)
            return;
        // The first line for a nick creates its empty block here, which is why the limit is tested
        // before this.
        QStringList& lines = underway[key];
        // The first 32 lines are kept and later ones dropped; the block stays until EndWhois.
        if (lines.size() < kWhoisLinesKept)
            lines.append(effect.fragment);
    }
    // Frees the nick's place among the 16 blocks; for a nick without a block it does nothing.
    void operator()(const EndWhois& effect) const {
        context.Session().Facts().whoisUnderway.remove(NamesKey(effect.nick));
    }
    void operator()(const ListChannel& effect) const {
        context.Session().Listing().Add(effect.channel);
    }
    void operator()(const EndChannelList&) const { context.Session().Listing().End(); }
    void operator()(const AnswerCtcp& effect) const {
        constexpr char kCtcpDelimiter = '\x01';
        // When Allow declines the sender, the request gets no answer at all. Otherwise the text
        // goes out as a NOTICE with the byte 0x01 at both ends, which marks it as CTCP.
        if (context.Session().CtcpAnswers().Allow(effect.sender))
            context.Connection().SendNotice(Bytes(effect.nick),
                                            Bytes(kCtcpDelimiter + effect.text + kCtcpDelimiter));
    }
};

} // namespace

// Decode is built with the code page set at this moment, so a changed setting counts from the next
// call on.
HandlerFacts FactsFor(ClientContext& context) {
    return {context.Session(), context.Members(), Decode{context.Settings().CodePage()},
            context.Settings().HighlightWords};
}

// Each effect sees what the earlier ones changed: a ShowInvitation after an OpenAndShowTab lands
// in the newly shown tab.
void RunEffects(ClientContext& context, const Effects& effects) {
    const EffectRunner run{context};
    for (const Effect& effect : effects)
        std::visit(run, effect);
}

} // namespace orvex
