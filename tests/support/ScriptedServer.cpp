// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ScriptedServer.h"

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

ScriptedServer::ScriptedServer() : thread_([this] { Run(); }) {}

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
    std::lock_guard lock(mutex_);
    for (const std::string& line : received_) {
        if (line.starts_with(start))
            return true;
    }
    return false;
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
    else if (line.starts_with("CAP LS"))
        client.SendRaw(Prefixed("CAP * LS :"));
    else if (line.starts_with("CAP REQ "))
        client.SendRaw(Prefixed("CAP * NAK " + line.substr(8)));
    else if (line.starts_with("JOIN "))
        EchoJoin(client, line.substr(5, line.find(' ', 5) - 5));
    if (registerNow)
        Register(client);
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
