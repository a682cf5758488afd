// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/LineSocket.h"

#include <QByteArray>

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace orvex::test {

// What a scripted server offers in capability negotiation: the capabilities
// of CAP LS (a request for one of them is acknowledged unless it is among
// the refused, any other refused too) and, with "sasl" granted, the one
// PLAIN login it accepts. A listing, when given, is sent for CAP LS as it
// is instead of the one line of the offer; challenges is how many
// "AUTHENTICATE +" answer an "AUTHENTICATE PLAIN". SCRAM-SHA-256 takes the
// same account and password, with RFC 7677's salt and rounds; serverFinal,
// when given, goes instead of the true server-final message, as an
// impostor's would.
struct ScriptedCapabilities {
    std::string offered;
    std::string refused;
    std::string account;
    std::string password;
    std::string listing = {};
    int challenges = 1;
    std::string serverFinal = {};
};

// A stand-in IRC server on 127.0.0.1 for what no real server would send. It
// accepts one client, registers it (welcome, ISUPPORT, end of MOTD), echoes
// its JOINs and answers its PINGs; everything else it sends is what the test
// queues, byte for byte. Every line the client writes is recorded.
//
// It runs on a thread of its own: a send of any size never waits for the
// test's event loop, which serves the client meanwhile, and the test only
// ever polls the record, so neither side can block the other.
class ScriptedServer {
public:
    static constexpr const char* kName = "irc.scripted.test";
    static constexpr int kNickLength = 16;

    explicit ScriptedServer(ScriptedCapabilities capabilities = {});
    ~ScriptedServer();
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    std::uint16_t port() const { return listener_.port(); }

    // Queued and sent in order, exactly as given (no line end added).
    void SendRaw(std::string bytes);
    void SendLine(std::string_view line) { SendRaw(std::string(line) + "\r\n"); }

    // True once the client registered and the welcome went out.
    bool IsRegistered() const;
    // True when a line the client wrote, with its CR LF cut, begins with start.
    bool HasReceived(std::string_view start) const;
    // True when any line the client wrote holds `text` anywhere.
    bool HasReceivedAnywhere(std::string_view text) const;
    // How many of the lines the client wrote begin with start.
    std::size_t TimesReceived(std::string_view start) const;

private:
    void Run();
    void SendQueued(LineSocket& client);
    void Answer(LineSocket& client, const std::string& line);
    void EchoJoin(LineSocket& client, const std::string& channels);
    void Register(LineSocket& client);
    void AnswerCapability(LineSocket& client, const std::string& line);
    void AnswerAuthenticate(LineSocket& client, const std::string& argument);
    void AnswerScram(LineSocket& client, const QByteArray& message);
    void LoggedIn(LineSocket& client);

    const ScriptedCapabilities capabilities_;
    LoopbackListener listener_;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::deque<std::string> outbox_;
    std::vector<std::string> received_;
    std::string nick_;
    bool sawUser_ = false;
    bool capNegotiating_ = false;
    bool registered_ = false;
    bool scram_ = false;
    QByteArray scramFirstBare_; // the client's first message, then "" once answered
    QByteArray scramAuthMessage_;
    std::thread thread_;
};

} // namespace orvex::test
