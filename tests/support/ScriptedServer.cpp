// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ScriptedServer.h"

#include <QByteArray>
#include <QByteArrayList>

#include <algorithm>
#include <optional>
#include <utility>

namespace orvex::test {
namespace {

// Slices of waiting, so that the thread notices the end of the test soon.
constexpr auto kSlice = std::chrono::milliseconds(2);

std::string Prefixed(std::string_view line) {
    return ":" + std::string(ScriptedServer::kName) + " " + std::string(line) + "\r\n";
}

} // namespace

ScriptedServer::ScriptedServer(ScriptedCapabilities capabilities)
    : capabilities_(std::move(capabilities)), thread_([this] { Run(); }) {}

ScriptedServer::~ScriptedServer() {
    stopping_ = true;
    thread_.join();
}

void ScriptedServer::SendRaw(std::string bytes) {
    std::lock_guard lock(mutex_);
    outbox_.push_back(std::move(bytes));
}

bool ScriptedServer::IsRegistered() const {
    std::lock_guard lock(mutex_);
    return registered_;
}

bool ScriptedServer::HasReceived(std::string_view start) const {
    return TimesReceived(start) > 0;
}

std::size_t ScriptedServer::TimesReceived(std::string_view start) const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(
        std::count_if(received_.begin(), received_.end(),
                      [start](const std::string& line) { return line.starts_with(start); }));
}

bool ScriptedServer::HasReceivedAnywhere(std::string_view text) const {
    std::lock_guard lock(mutex_);
    return std::any_of(received_.begin(), received_.end(), [text](const std::string& line) {
        return line.find(text) != std::string::npos;
    });
}

void ScriptedServer::Run() {
    std::optional<LineSocket> client;
    while (!stopping_ && !client)
        client = listener_.Accept(kSlice);
    while (!stopping_ && client && !client->PeerClosed()) {
        SendQueued(*client);
        if (std::optional<std::string> line = client->ReadLine(kSlice))
            Answer(*client, *line);
    }
}

void ScriptedServer::SendQueued(LineSocket& client) {
    for (;;) {
        std::string bytes;
        {
            std::lock_guard lock(mutex_);
            if (outbox_.empty())
                return;
            bytes = std::move(outbox_.front());
            outbox_.pop_front();
        }
        std::string_view left = bytes;
        while (!left.empty() && !stopping_) {
            if (!client.SendSome(left, kSlice))
                return;
        }
    }
}

// Just enough of a server for a client to register, join and stay.
void ScriptedServer::Answer(LineSocket& client, const std::string& line) {
    bool registerNow = false;
    {
        std::lock_guard lock(mutex_);
        received_.push_back(line);
        if (line.starts_with("NICK ") && !registered_)
            nick_ = line.substr(5);
        sawUser_ = sawUser_ || line.starts_with("USER ");
        if (line.starts_with("CAP LS"))
            capNegotiating_ = true;
        else if (line.starts_with("CAP END"))
            capNegotiating_ = false;
        registerNow = !registered_ && sawUser_ && !nick_.empty() && !capNegotiating_;
    }
    if (line.starts_with("PING "))
        client.SendRaw(Prefixed("PONG " + std::string(kName) + " :" + line.substr(5)));
    else if (line.starts_with("CAP "))
        AnswerCapability(client, line);
    else if (line.starts_with("AUTHENTICATE "))
        AnswerAuthenticate(client, line.substr(13));
    else if (line.starts_with("JOIN "))
        EchoJoin(client, line.substr(5, line.find(' ', 5) - 5));
    if (registerNow)
        Register(client);
}

void ScriptedServer::AnswerCapability(LineSocket& client, const std::string& line) {
    if (line.starts_with("CAP LS")) {
        // A listing of any length goes out through the queue, which gives
        // up when the test ends, even with a client that stopped reading.
        if (capabilities_.listing.empty())
            client.SendRaw(Prefixed("CAP * LS :" + capabilities_.offered));
        else
            SendRaw(capabilities_.listing);
        return;
    }
    if (!line.starts_with("CAP REQ "))
        return;
    std::string wanted = line.substr(8);
    if (wanted.starts_with(':'))
        wanted.erase(0, 1);
    const std::string offered = " " + capabilities_.offered + " ";
    const std::string refused = " " + capabilities_.refused + " ";
    const bool known = !wanted.empty() && offered.find(" " + wanted) != std::string::npos &&
                       refused.find(" " + wanted + " ") == std::string::npos;
    client.SendRaw(Prefixed("CAP * " + std::string(known ? "ACK" : "NAK") + " :" + wanted));
}

// PLAIN is "authorisation NUL account NUL password" in base64; EXTERNAL has
// no certificate to check on this link, so it always fails; "*" aborts.
void ScriptedServer::AnswerAuthenticate(LineSocket& client, const std::string& argument) {
    const std::string nick = nick_.empty() ? "*" : nick_;
    if (argument == "PLAIN") {
        std::string challenges;
        for (int i = 0; i < capabilities_.challenges; ++i)
            challenges += "AUTHENTICATE +\r\n";
        SendRaw(std::move(challenges));
        return;
    }
    if (argument == "EXTERNAL" || argument == "*") {
        client.SendRaw(Prefixed(argument == "*" ? "906 " + nick + " :SASL authentication aborted"
                                                : "904 " + nick + " :SASL authentication failed"));
        return;
    }
    const QByteArray decoded = QByteArray::fromBase64(QByteArray::fromStdString(argument));
    const QByteArrayList parts = decoded.split('\0');
    const bool right = parts.size() == 3 && parts[1].toStdString() == capabilities_.account &&
                       parts[2].toStdString() == capabilities_.password;
    if (right) {
        client.SendRaw(Prefixed("900 " + nick + " " + nick + "!user@127.0.0.1 " +
                                capabilities_.account + " :You are now logged in as " +
                                capabilities_.account));
        client.SendRaw(Prefixed("903 " + nick + " :SASL authentication successful"));
    } else {
        client.SendRaw(Prefixed("904 " + nick + " :SASL authentication failed"));
    }
}

// As a server does: a channel is joined, anything else has no such channel.
void ScriptedServer::EchoJoin(LineSocket& client, const std::string& channels) {
    for (std::size_t start = 0; start <= channels.size();) {
        const std::size_t comma = std::min(channels.find(',', start), channels.size());
        const std::string channel = channels.substr(start, comma - start);
        if (channel.starts_with('#'))
            client.SendRaw(":" + nick_ + "!user@127.0.0.1 JOIN :" + channel + "\r\n");
        else
            client.SendRaw(Prefixed("403 " + nick_ + " " + channel + " :No such channel"));
        start = comma + 1;
    }
}

void ScriptedServer::Register(LineSocket& client) {
    std::string nick;
    {
        std::lock_guard lock(mutex_);
        nick = nick_;
    }
    client.SendRaw(Prefixed("001 " + nick + " :Welcome to the scripted server " + nick));
    client.SendRaw(Prefixed("005 " + nick + " NICKLEN=" + std::to_string(kNickLength) +
                            " CHANTYPES=# PREFIX=(ov)@+ CASEMAPPING=rfc1459 :are supported"));
    client.SendRaw(Prefixed("376 " + nick + " :End of MOTD command"));
    std::lock_guard lock(mutex_);
    registered_ = true;
}

} // namespace orvex::test
