// SPDX-License-Identifier: GPL-3.0-or-later
#include "irc/IrcConnection.h"

#include "irc/ProtocolLog.h"
#include "platform/text/CodePage.h"

#include <QSslSocket>

#include <algorithm>

namespace orvex {
namespace {

// The commands a server never passes on to others: no prefix of ours is put
// before them.
constexpr std::string_view kUnrelayed[] = {"PASS", "USER", "CAP", "AUTHENTICATE", "PING", "PONG"};

// The command word a line starts with, in capitals as servers compare it; a
// raw line brings its own.
std::string CommandOf(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    std::string_view line = pattern;
    if (pattern.starts_with("%s") && arguments.size() > 0)
        line = WireSafe(*arguments.begin());
    std::string command(line.substr(0, line.find(' ')));
    for (char& c : command) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return command;
}

bool IsRelayed(std::string_view command) {
    return std::find(std::begin(kUnrelayed), std::end(kUnrelayed), command) == std::end(kUnrelayed);
}

} // namespace

std::size_t IrcConnection::RelayPrefixSize() const {
    if (relayPrefix_)
        return relayPrefix_();
    return orvex::RelayPrefixSize(ownNick_ ? ownNick_->size() : 0, kUnknownUserHostSize);
}

// The limit without CR and LF.
std::size_t IrcConnection::LineLimit(std::string_view command) const {
    const std::size_t limit = kServerLineLimit - 2;
    if (!IsRelayed(command))
        return limit;
    return limit - std::min(RelayPrefixSize(), limit);
}

// The whole setting is converted: a UTF-8 nick may need more than two bytes
// a character.
void IrcConnection::WriteRegistration() {
    const auto bytes = [this](const QString& text) {
        return WideToBytes(text, parameters_.codePage).toStdString();
    };
    const std::string password = bytes(parameters_.password);
    if (!WireSafe(password).empty())
        WriteLine("PASS %s", {password});
    WriteLine("CAP LS 302", {});
    negotiating_ = true;
    capabilityTimer_.start();
    WriteLine("NICK %s", {bytes(parameters_.nick)});
    WriteLine("USER %s * 0 :%s", {bytes(parameters_.user), bytes(parameters_.fullName)},
              Overlong::CutAtEnd);
}

int IrcConnection::WriteLine(std::string_view pattern,
                             std::initializer_list<std::string_view> arguments,
                             Overlong overlong) {
    if (!socket_)
        return -1;
    const std::string command = CommandOf(pattern, arguments);
    const std::size_t limit = LineLimit(command);
    // Room for the line, CR LF and the zero.
    const std::size_t capacity =
        overlong == Overlong::CutAtEnd ? std::min(limit + 3, lineBuffer_.size()) : lineBuffer_.size();
    const std::size_t length = FormatLine(lineBuffer_.data(), capacity, pattern, arguments);
    if (length > limit + 2) {
        qCWarning(ircLog) << "a line of" << length << "bytes is more than the server takes; not sent";
        return kTooLong;
    }
    return Pace(QByteArrayView(lineBuffer_.data(), qsizetype(length)), command);
}

int IrcConnection::SendCommand(std::string_view pattern,
                               std::initializer_list<std::string_view> arguments,
                               Overlong overlong) {
    if (!IsConnected())
        return 1;
    return WriteLine(pattern, arguments, overlong);
}

// The colon makes the text the last parameter, so blanks inside it survive.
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

// AWAY without a text marks the user as back. The text is tested as it would go out, so one that
// starts with a line break counts as empty too.
int IrcConnection::SendAway(std::string_view text) {
    if (WireSafe(text).empty())
        return SendCommand("AWAY", {});
    return SendCommand("AWAY :%s", {text});
}

int IrcConnection::SendPing(std::string_view text) {
    return SendCommand("PING %s", {text});
}

// A token with a blank, or none at all, goes as the trailing parameter so
// the server gets it back whole. A token longer than a line can carry comes
// back cut: no server's own PING is that long, and a server that only waits
// for an answer still gets one.
int IrcConnection::SendPong(std::string_view token) {
    const std::string_view safe = WireSafe(token);
    if (safe.empty() || safe.find(' ') != std::string_view::npos || safe.front() == ':')
        return SendCommand("PONG :%s", {token}, Overlong::CutAtEnd);
    return SendCommand("PONG %s", {token}, Overlong::CutAtEnd);
}

int IrcConnection::SendWhois(std::string_view nick) {
    return SendCommand("WHOIS %s", {nick});
}

// An empty text still sends the colon, which clears the topic; QueryTopic leaves the colon out and
// so only asks for it.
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
    if (!IsConnected())
        return 1;
    if (SendMode(OwnNick().value_or(std::string()), modes) == kTooLong)
        return kTooLong;
    return 0;
}

// The line is passed as an argument, not as the pattern, so a "%s" typed in it goes out unchanged
// and it is cut at its first line break.
int IrcConnection::SendRaw(std::string_view line) {
    return SendCommand("%s", {line});
}

int IrcConnection::SendCapabilityRequest(std::string_view capability) {
    return SendCommand("CAP REQ :%s", {capability});
}

int IrcConnection::SendAuthenticate(std::string_view argument) {
    return SendCommand("AUTHENTICATE %s", {argument});
}

void IrcConnection::EndCapabilityNegotiation() {
    // The flag makes repeated calls harmless: CAP END is sent at most once for each negotiation
    // that WriteRegistration starts.
    if (!negotiating_)
        return;
    negotiating_ = false;
    capabilityTimer_.stop();
    SendCommand("CAP END", {});
}

// Without the colon a server keeps only the first word of the message.
int IrcConnection::SendQuit(std::optional<std::string_view> message) {
    if (!IsConnected())
        return 0;
    if (message)
        return WriteLine("QUIT :%s", {*message}, Overlong::CutAtEnd);
    return WriteLine("QUIT", {});
}

} // namespace orvex
