// SPDX-License-Identifier: GPL-3.0-or-later
#include "irc/InboundMessage.h"

#include "irc/NameRules.h"

#include <QHash>

#include <algorithm>

namespace orvex::inbound {
namespace {

// Turns one parsed line into one typed value, so that handlers get named fields instead of
// parameter positions. The command is looked up in a table of functions first; a three-digit code
// without an entry there is checked against a table of minimum shapes, and anything else becomes
// Other. Lines that lack what their type needs come out as Malformed, carrying only the command.
// The server's options decide what counts as a channel, a nick or a mode with a parameter, so the
// same line can come out differently on another server.
constexpr char kCtcpDelimiter = '\x01';

using Typing = Message (*)(const IrcMessage&, const ServerOptions&);

bool IsChannel(const QByteArray& name, const ServerOptions& server) {
    return IsChannelName(name, server.channelTypes);
}

Message MalformedOf(const IrcMessage& message) {
    return Malformed{message.command};
}

// PRIVMSG and NOTICE share this body, so both types must begin with the same four fields in this
// order. The text is passed on whole even when it also parses as CTCP.
template <typename Said> Message TalkOf(const IrcMessage& message, const ServerOptions&) {
    if (message.params.size() < 2 || message.param(0).isEmpty())
        return MalformedOf(message);
    return Said{message.source.nick, message.param(0), message.param(1), CtcpOf(message.param(1))};
}

Message JoinOf(const IrcMessage& message, const ServerOptions& server) {
    if (!IsChannel(message.param(0), server))
        return MalformedOf(message);
    return Join{message.source.nick, message.param(0)};
}

Message PartOf(const IrcMessage& message, const ServerOptions& server) {
    if (!IsChannel(message.param(0), server))
        return MalformedOf(message);
    return Part{message.source.nick, message.param(0), message.param(1)};
}

// Only the channel and the kicked nick are required; the reason may be empty.
Message KickOf(const IrcMessage& message, const ServerOptions& server) {
    if (!IsChannel(message.param(0), server) || message.param(1).isEmpty())
        return MalformedOf(message);
    return Kick{message.source.nick, message.param(0), message.param(1), message.param(2)};
}

Message QuitOf(const IrcMessage& message, const ServerOptions&) {
    return Quit{message.source.nick, message.param(0)};
}

Message NickOf(const IrcMessage& message, const ServerOptions& server) {
    if (!IsNickOn(server, message.param(0)))
        return MalformedOf(message);
    return NickChange{message.source.nick, message.param(0)};
}

// "+ov-k alice bob key": each mode that takes a parameter takes the next one
// in turn. False when a status mode has no nick to give it to.
bool TakeChannelChanges(Mode& mode, const ServerOptions& server) {
    // Letters before any sign count as set: "nt" reads like "+nt".
    char sign = '+';
    // Word 0 holds the letters, so the parameters start at 1. For "+ov-k alice bob key", o takes
    // word 1, v word 2 and k word 3.
    qsizetype next = 1;
    for (const char letter : mode.words.value(0)) {
        if (letter == '+' || letter == '-') {
            sign = letter;
            continue;
        }
        ModeChange change{sign, letter, {}};
        // The sign is passed along because some modes take a parameter only when set, such as a
        // user limit. Asking wrongly here would shift the parameters of all later letters.
        if (TakesParameter(server, letter, sign == '+')) {
            change.parameter = mode.words.value(next++);
            // Only a status mode fails for want of a parameter: "+ov alice" is refused at v, while
            // a "+k" without a key is kept with an empty one.
            if (change.parameter.isEmpty() && StatusSymbolOf(server, letter) != '\0')
                return false;
        }
        mode.changes.append(change);
    }
    return true;
}

// User modes take no parameters, so further words are not consumed: "+i-w" gives +i and -w.
void TakeUserChanges(Mode& mode) {
    char sign = '+';
    for (const char letter : mode.words.value(0)) {
        if (letter == '+' || letter == '-')
            sign = letter;
        else
            mode.changes.append({sign, letter, {}});
    }
}

Message ModeOf(const IrcMessage& message, const ServerOptions& server) {
    if (message.params.size() < 2 || message.param(0).isEmpty())
        return MalformedOf(message);
    Mode mode{message.source.nick,
              message.param(0),
              IsChannel(message.param(0), server),
              {},
              message.params.mid(1)};
    // The target decides how the letters are read. When a channel change fails, the whole line
    // becomes Malformed, including changes already taken.
    if (!mode.channel)
        TakeUserChanges(mode);
    else if (!TakeChannelChanges(mode, server))
        return MalformedOf(message);
    return mode;
}

// An empty text is valid, since that is how a topic is cleared; only the target is required.
Message TopicOf(const IrcMessage& message, const ServerOptions&) {
    if (message.param(0).isEmpty())
        return MalformedOf(message);
    return Topic{message.source.nick, message.param(0), message.param(1)};
}

Message PingOf(const IrcMessage& message, const ServerOptions&) {
    return Ping{message.param(0)};
}

Message ClosingLinkOf(const IrcMessage& message, const ServerOptions&) {
    return ClosingLink{message.param(0)};
}

// "* LS * :a b" is one of several lines, the last without the "*".
Message CapabilityOf(const IrcMessage& message, const ServerOptions&) {
    if (message.params.size() < 3)
        return MalformedOf(message);
    const QByteArray subcommand = message.param(1).toUpper();
    // The count matters: "* LS * :a b" has four parameters and more lines follow, but in "* LS *"
    // the last "*" is the list itself.
    const bool more = subcommand == "LS" && message.params.size() > 3 && message.param(2) == "*";
    return Capability{subcommand, message.params.last(), more};
}

Message AuthenticateOf(const IrcMessage& message, const ServerOptions&) {
    if (message.params.isEmpty())
        return MalformedOf(message);
    return Authenticate{message.param(0)};
}

Message HostChangeOf(const IrcMessage& message, const ServerOptions&) {
    if (message.params.size() < 2)
        return MalformedOf(message);
    return HostChange{message.source.nick, message.param(0), message.param(1)};
}

// Parameter 0 is the invited nick and parameter 1 the channel, which has to be present but is not
// tested against the server's channel types.
Message InviteOf(const IrcMessage& message, const ServerOptions&) {
    if (message.source.nick.isEmpty() || message.param(1).isEmpty())
        return MalformedOf(message);
    return Invite{message.source.nick, message.param(0), message.param(1)};
}

// Serves both AWAY and ACCOUNT, and keeps only whom the line is about; the away text or account
// name is not passed on.
Message PresenceOf(const IrcMessage& message, const ServerOptions&) {
    return Presence{message.source.nick};
}

// Parameter 0 of a numeric is its target, so the fields start after it: fields[0] is parameter 1.
Numeric NumericOf(const IrcMessage& message) {
    return {message.command, message.param(0), message.params.mid(1), message.trailing};
}

// The closing word of a welcome is "nick!user@host" on most servers.
QByteArray UserHostOf(const IrcMessage& message) {
    if (!message.trailing)
        return {};
    const QByteArray& text = message.params.last();
    // With no blank in the text, lastIndexOf gives -1 and the whole text is the word.
    const QByteArray word = text.mid(text.lastIndexOf(' ') + 1);
    const qsizetype bang = word.indexOf('!');
    // Both nick and user must be non-empty: "Welcome bob!b@host" gives "b@host", while a text
    // ending in "hello!" gives nothing.
    return bang > 0 && word.indexOf('@') > bang + 1 ? word.mid(bang + 1) : QByteArray();
}

Message WelcomeOf(const IrcMessage& message, const ServerOptions&) {
    // An unusable nick is left empty rather than making the line Malformed, so the handler still
    // learns that registration succeeded.
    const QByteArray nick = IsValidNick(message.param(0)) ? message.param(0) : QByteArray();
    return Welcome{nick, UserHostOf(message), NumericOf(message)};
}

// The tokens are only extracted here; applying them to the server's options is up to the caller.
Message ServerSupportOf(const IrcMessage& message, const ServerOptions&) {
    return ServerSupport{ServerOptionTokens(message.params, message.trailing), NumericOf(message)};
}

Message TopicReplyOf(const IrcMessage& message, const ServerOptions& server) {
    if (!IsChannel(message.param(1), server))
        return MalformedOf(message);
    return TopicReply{message.param(1), message.param(2)};
}

// The channel is the one but last parameter, whether the "=" is there or not.
Message NamesOf(const IrcMessage& message, const ServerOptions& server) {
    // "me = #c :@al bo" has its channel at index 2 and "me #c :@al bo" at index 1. Index 0 is the
    // target, so anything below 1 means a parameter is missing.
    const qsizetype channelIndex = message.params.size() - 2;
    if (channelIndex < 1 || !IsChannel(message.param(channelIndex), server))
        return MalformedOf(message);
    Names names{message.param(channelIndex), message.params.last(), {}};
    for (const QByteArray& entry : names.text.split(' ')) {
        const NamesEntry named = ParseNamesEntry(server, entry);
        // Entries without a nick are skipped, so handlers can rely on every member having one.
        if (!named.nick.isEmpty())
            names.members.append({named.prefixes.toByteArray(), named.nick.toByteArray()});
    }
    return names;
}

// Codes listed here are typed by their own function and do not reach the numeric shapes below.
constexpr struct {
    const char* command;
    Typing typing;
} kTypings[] = {
    {"PRIVMSG", TalkOf<Privmsg>},
    {"NOTICE", TalkOf<Notice>},
    {"JOIN", JoinOf},
    {"PART", PartOf},
    {"KICK", KickOf},
    {"QUIT", QuitOf},
    {"NICK", NickOf},
    {"MODE", ModeOf},
    {"TOPIC", TopicOf},
    {"PING", PingOf},
    {"ERROR", ClosingLinkOf},
    {"CAP", CapabilityOf},
    {"AUTHENTICATE", AuthenticateOf},
    {"CHGHOST", HostChangeOf},
    {"INVITE", InviteOf},
    {"AWAY", PresenceOf},
    {"ACCOUNT", PresenceOf},
    {"001", WelcomeOf},
    {"005", ServerSupportOf},
    {"332", TopicReplyOf},
    {"353", NamesOf},
};

// The numerics whose lines need more than their code: at least this many
// fields after our nick, a trailing one where the line shows it, and a
// channel by the server's types first where the line is about one.
enum class Trailing : bool { Any, Needed };
enum class About : bool { Anything, Channel };
// Fields are counted after the target, so a 311 needs four parameters in all. A code without a row
// passes with any fields.
constexpr struct {
    const char* code;
    qsizetype fields;
    Trailing trailing;
    About about;
} kNumericShapes[] = {
    {"311", 3, Trailing::Any, About::Anything},    // WHOIS user: nick user host
    {"312", 2, Trailing::Any, About::Anything},    // WHOIS server: nick server
    {"317", 2, Trailing::Any, About::Anything},    // WHOIS idle: nick seconds
    {"319", 2, Trailing::Needed, About::Anything}, // WHOIS channels: nick :channels
    {"322", 1, Trailing::Any, About::Anything},    // LIST entry: channel
    {"324", 2, Trailing::Any, About::Channel},     // channel modes: #chan +nt
    {"329", 2, Trailing::Any, About::Channel},     // created: #chan seconds
    {"333", 3, Trailing::Any, About::Channel},     // topic set: #chan setter seconds
    {"366", 1, Trailing::Any, About::Anything},    // end of NAMES: channel
    {"378", 1, Trailing::Any, About::Anything},    // WHOIS host: nick
    {"301", 2, Trailing::Needed, About::Anything}, // away: nick :text
    {"330", 2, Trailing::Any, About::Anything},    // WHOIS account: nick account
    // The other parts of a WHOIS, and its end: about a nick.
    {"276", 1, Trailing::Any, About::Anything},
    {"307", 1, Trailing::Any, About::Anything},
    {"313", 1, Trailing::Any, About::Anything},
    {"318", 1, Trailing::Any, About::Anything},
    {"320", 1, Trailing::Any, About::Anything},
    {"335", 1, Trailing::Any, About::Anything},
    {"338", 1, Trailing::Any, About::Anything},
    {"671", 1, Trailing::Any, About::Anything},
};

// Exactly three ASCII digits; "42" or "0042" ends up as Other.
bool IsNumericCommand(const QByteArray& command) {
    return command.size() == 3 &&
           std::all_of(command.begin(), command.end(), [](char c) { return c >= '0' && c <= '9'; });
}

Message NumericReply(const IrcMessage& message, const ServerOptions& server) {
    Numeric numeric = NumericOf(message);
    for (const auto& shape : kNumericShapes) {
        if (numeric.code != shape.code)
            continue;
        // "324 me #c +nt" leaves the two fields "#c" and "+nt" and passes; "324 me #c" leaves one
        // and is Malformed.
        if (numeric.fields.size() < shape.fields ||
            (shape.trailing == Trailing::Needed && !numeric.trailing) ||
            (shape.about == About::Channel && !IsChannel(numeric.fields.value(0), server)))
            return MalformedOf(message);
    }
    return numeric;
}

} // namespace

// The closing delimiter is optional, and only the command is upper-cased. "ping Ab" between
// delimiters gives "PING" and "Ab". A lone delimiter is plain text, but two in a row give a CTCP
// with an empty command.
std::optional<Ctcp> CtcpOf(const QByteArray& text) {
    if (text.size() < 2 || text.front() != kCtcpDelimiter)
        return std::nullopt;
    QByteArray body = text.mid(1);
    if (body.endsWith(kCtcpDelimiter))
        body.chop(1);
    const qsizetype space = body.indexOf(' ');
    if (space < 0)
        return Ctcp{body.toUpper(), {}};
    return Ctcp{body.left(space).toUpper(), body.mid(space + 1)};
}

// The table is built on the first call and only read afterwards. Commands match exactly, so they
// must arrive upper-cased.
Message Typed(const IrcMessage& message, const ServerOptions& server) {
    static const QHash<QByteArray, Typing> byCommand = [] {
        QHash<QByteArray, Typing> table;
        for (const auto& entry : kTypings)
            table.insert(entry.command, entry.typing);
        return table;
    }();
    // The table comes before the numeric test, otherwise 001, 005, 332 and 353 would end up as
    // general numerics.
    if (const Typing typing = byCommand.value(message.command, nullptr))
        return typing(message, server);
    if (IsNumericCommand(message.command))
        return NumericReply(message, server);
    // Only the trailing text is kept, and the flag tells an empty one from none at all.
    return Other{message.command, message.trailing ? message.params.last() : QByteArray(),
                 message.trailing};
}

} // namespace orvex::inbound
