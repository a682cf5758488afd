#include "irc/IrcConnection.h"
#include "platform/text/CodePage.h"

#include <cstring>

namespace orvex {
namespace {

// Nicks and channels are kept at most this long; longer ones are cut, the
// same way wherever they are stored or compared.
constexpr std::size_t kWorkingCopyLength = 254;

std::string_view WorkingCopy(std::string_view text) {
    return text.substr(0, kWorkingCopyLength);
}

// Ends text at the first separator; returns what followed it, or null.
char* CutAt(char* text, char separator) {
    char* found = std::strchr(text, separator);
    if (found == nullptr)
        return nullptr;
    *found = '\0';
    return found + 1;
}

const char* SkipColon(const char* text) {
    return *text == ':' ? text + 1 : text;
}

// The first word of a parameter text, without one leading colon.
std::string_view FirstWord(std::string_view text) {
    return text.substr(0, text.find(' '));
}

MessagePrefix SplitPrefix(char* text) {
    MessagePrefix prefix;
    prefix.sourceName = text;
    if (char* user = CutAt(text, '!')) {
        prefix.sourceUser = user;
        prefix.sourceHost = CutAt(user, '@');
    }
    return prefix;
}

} // namespace

void IrcConnection::ParseLine(char* line) {
    if (line[0] == ':')
        ParsePrefixedLine(line + 1);
    else
        ParseUnprefixedLine(line);
}

void IrcConnection::ParseUnprefixedLine(char* line) {
    char* params = CutAt(line, ' ');
    if (params == nullptr)
        return;
    if (std::strcmp(line, "PING") == 0) {
        WriteLine("PONG %s", {SkipColon(params)});
        return;
    }
    const MessagePrefix none;
    DispatchCommand(line, params, &none);
}

void IrcConnection::ParsePrefixedLine(char* prefixText) {
    char* command = CutAt(prefixText, ' ');
    if (command == nullptr)
        return;
    char* params = CutAt(command, ' ');
    ParsedLine line{command, params, SplitPrefix(prefixText)};
    if (!ShapeParameters(line))
        return;
    if (DispatchCommand(line.command, line.params, &line.prefix) || line.params == nullptr)
        return;
    if (const char* colon = std::strchr(line.params, ':')) {
        IrcEvent event;
        event.type = IrcEventType::StatusText;
        event.params = colon + 1;
        SendEvent(event);
    }
}

bool IrcConnection::ShapeParameters(ParsedLine& line) {
    struct ShapingRule {
        const char* command;
        bool (IrcConnection::*shape)(ParsedLine&);
    };
    static constexpr ShapingRule kRules[] = {
        {"JOIN", &IrcConnection::ShapeJoin},     {"PART", &IrcConnection::ShapePart},
        {"KICK", &IrcConnection::ShapeKick},     {"QUIT", &IrcConnection::ShapeQuit},
        {"MODE", &IrcConnection::ShapeMode},     {"353", &IrcConnection::ShapeNames},
        {"NOTICE", &IrcConnection::ShapeNotice}, {"PRIVMSG", &IrcConnection::ShapePrivmsg},
        {"NICK", &IrcConnection::ShapeNick},
    };
    for (const ShapingRule& rule : kRules) {
        if (std::strcmp(line.command, rule.command) == 0)
            return (this->*rule.shape)(line);
    }
    return true;
}

bool IrcConnection::ShapeJoin(ParsedLine& line) {
    if (line.params != nullptr)
        members.Add(WorkingCopy(line.prefix.sourceName), WorkingCopy(SkipColon(line.params)));
    return true;
}

// Servers add a reason ("#chan :reason"), so the channel is the first word.
bool IrcConnection::ShapePart(ParsedLine& line) {
    if (line.params == nullptr)
        return true;
    const std::string_view channel = WorkingCopy(FirstWord(SkipColon(line.params)));
    const std::string_view nick = WorkingCopy(line.prefix.sourceName);
    members.Remove(nick, channel);
    ForgetChannelIfOwn(nick, channel);
    return true;
}

// "#chan victim :reason": the victim is no longer in the channel.
bool IrcConnection::ShapeKick(ParsedLine& line) {
    if (line.params == nullptr)
        return true;
    const std::string_view params(line.params);
    const std::size_t space = params.find(' ');
    if (space == std::string_view::npos)
        return true;
    const std::string_view channel = WorkingCopy(params.substr(0, space));
    const std::string_view victim = WorkingCopy(FirstWord(params.substr(space + 1)));
    members.Remove(victim, channel);
    ForgetChannelIfOwn(victim, channel);
    return true;
}

// Once this client has left a channel nobody's presence there is known any
// more; a later join refills it from the names reply.
void IrcConnection::ForgetChannelIfOwn(std::string_view nick, std::string_view channel) {
    std::lock_guard lock(nickMutex);
    if (ownNick && WorkingCopy(*ownNick) == nick)
        members.RemoveChannel(channel);
}

bool IrcConnection::ShapeQuit(ParsedLine& line) {
    const std::string_view nick = WorkingCopy(line.prefix.sourceName);
    const char* text = line.params != nullptr ? line.params : "";
    const std::uint32_t page = codePage;
    const QString quitter = BytesToWide(nick, page);
    const QString quitText = BytesToWide(text, page);
    // The handler of each event still finds the entry; it goes right after.
    while (const std::optional<MemberEntry> entry = members.FirstOfNick(nick)) {
        IrcEvent event;
        event.type = IrcEventType::QuitInChannel;
        event.sourceName = quitter;
        event.target = BytesToWide(entry->channel, page);
        event.text = quitText;
        SendEvent(event);
        members.Remove(entry->nick, entry->channel);
    }
    return true;
}

// Only channel operator and voice changes with their arguments go on.
bool IrcConnection::ShapeMode(ParsedLine& line) {
    if (line.params == nullptr)
        return false;
    const std::string_view params(line.params);
    const std::size_t first = params.find(' ');
    if (first == std::string_view::npos || !params.starts_with('#'))
        return false;
    const std::size_t second = params.find(' ', first + 1);
    if (second == std::string_view::npos)
        return false;
    const std::string_view modeWord = params.substr(first + 1, second - first - 1);
    const std::string_view arguments = params.substr(second + 1);
    if (modeWord.empty() || arguments.empty() || arguments.starts_with(' '))
        return false;
    return modeWord.find_first_not_of("+-ov") == std::string_view::npos;
}

// "me = #chan :@alice +bob carol": the names go into the list and only the
// text before them goes on, which holds no colon and so shows nothing.
bool IrcConnection::ShapeNames(ParsedLine& line) {
    if (line.params == nullptr)
        return true;
    char* channelStart = std::strchr(line.params, '#');
    if (channelStart == nullptr)
        return true;
    char* separator = std::strstr(channelStart, " :");
    if (separator == nullptr)
        return true;
    *separator = '\0';
    const std::string_view channel = WorkingCopy(SkipColon(channelStart));
    std::string_view names(separator + 2);
    while (!names.empty()) {
        const std::size_t space = names.find(' ');
        std::string_view nick = names.substr(0, space);
        if (nick.starts_with('@') || nick.starts_with('+'))
            nick.remove_prefix(1);
        if (!nick.empty())
            members.Add(WorkingCopy(nick), channel);
        names = space == std::string_view::npos ? std::string_view() : names.substr(space + 1);
    }
    return true;
}

bool IrcConnection::ShapeNotice(ParsedLine& line) {
    if (line.params == nullptr)
        return true;
    char* text = CutAt(line.params, ' ');
    line.prefix.target = line.params;
    line.params = text;
    return true;
}

bool IrcConnection::ShapePrivmsg(ParsedLine& line) {
    if (line.params == nullptr)
        return false;
    char* text = CutAt(line.params, ' ');
    if (text == nullptr)
        return false;
    line.prefix.target = line.params;
    line.params = text;
    return true;
}

bool IrcConnection::ShapeNick(ParsedLine& line) {
    if (line.params == nullptr)
        return true;
    const char* newNick = SkipColon(line.params);
    {
        std::lock_guard lock(nickMutex);
        if (ownNick && *ownNick == line.prefix.sourceName)
            ownNick = newNick;
    }
    members.RenameNick(WorkingCopy(line.prefix.sourceName), WorkingCopy(newNick));
    return true;
}

} // namespace orvex
