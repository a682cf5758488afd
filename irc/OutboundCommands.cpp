#include "irc/IrcConnection.h"

namespace orvex {

int IrcConnection::SendCommand(std::string_view pattern,
                               std::initializer_list<std::string_view> arguments) {
    if (!connected)
        return 1;
    return WriteLine(pattern, arguments);
}

int IrcConnection::SendPrivmsg(std::string_view target, std::string_view text) {
    return SendCommand("PRIVMSG %s :%s", {target, text});
}

int IrcConnection::SendNotice(std::string_view target, std::string_view text) {
    return SendCommand("NOTICE %s :%s", {target, text});
}

int IrcConnection::SendJoin(std::string_view channel) {
    return SendCommand("JOIN %s", {channel});
}

int IrcConnection::SendPart(std::string_view channel) {
    return SendCommand("PART %s", {channel});
}

int IrcConnection::SendNick(std::string_view nick) {
    return SendCommand("NICK %s", {nick});
}

int IrcConnection::SendAway(std::string_view text) {
    if (WireSafe(text).empty())
        return SendCommand("AWAY", {});
    return SendCommand("AWAY :%s", {text});
}

int IrcConnection::SendPing(std::string_view text) {
    return SendCommand("PING %s", {text});
}

int IrcConnection::SendWhois(std::string_view nick) {
    return SendCommand("WHOIS %s", {nick});
}

int IrcConnection::SendTopic(std::string_view channel, std::string_view text) {
    return SendCommand("TOPIC %s :%s", {channel, text});
}

int IrcConnection::QueryTopic(std::string_view channel) {
    return SendCommand("TOPIC %s", {channel});
}

int IrcConnection::SendMode(std::string_view target, std::string_view modes) {
    return SendCommand("MODE %s %s", {target, modes});
}

int IrcConnection::SendUserMode(std::string_view modes) {
    if (!connected)
        return 1;
    SendMode(OwnNick().value_or(std::string()), modes);
    return 0;
}

int IrcConnection::SendRaw(std::string_view line) {
    return SendCommand("%s", {line});
}

int IrcConnection::SendQuit(std::optional<std::string_view> message) {
    if (!connected)
        return 0;
    // Without the colon a server keeps only the first word of the message.
    if (message)
        return WriteLine("QUIT :%s", {*message});
    return WriteLine("QUIT", {});
}

} // namespace orvex
