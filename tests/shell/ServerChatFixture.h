// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "irc/IrcConnection.h"
#include "tests/shell/WindowFixture.h"
#include "tests/support/NgircdServer.h"
#include "tests/support/ScriptedPeer.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace orvex::test {

// The real main window on a real ngircd, with "alice" as a scripted peer.
class ServerChatFixture : public WindowFixture {
protected:
    void Start(NgircdOptions options = {}, StoredSettings stored = {}) {
        server = std::make_unique<NgircdServer>(options);
        ASSERT_TRUE(server->IsRunning()) << server->Log();
        stored.port = server->port();
        stored.newMsgSound = 1;
        UseTestTick(1000);
        Build(DeviceKind::PocketPC, stored);
    }

    // The tests here are about what others receive, not when: the pacing
    // clock moves on by a whole burst at every turn they serve, so no line
    // waits for the server's allowance.
    void LetWaitingLinesGo() {
        testTick += std::uint32_t(SendAllowance::kBurstLines * SendAllowance::kLineIntervalMs);
        if (window)
            window->Connection().SendDueLines();
    }

    bool WaitForLine(const QString& tab, const QString& text, int ms = kEventLimitMs) {
        return ProcessEventsUntil(
            [&] {
                LetWaitingLinesGo();
                return TabShows(tab, text);
            },
            ms);
    }

    void ConnectAndJoinTest() {
        window->RunCommand(CommandId::Connect);
        ASSERT_TRUE(WaitForLine("System", "* Connecting to 127.0.0.1 ..."));
        ASSERT_TRUE(WaitForLine("System", "* Connected to 127.0.0.1."));
        // A server that registers late takes a JOIN only after its welcome,
        // which the message of the day follows.
        ASSERT_TRUE(WaitForLine("System", "Orvex test server"));
        Type("/join test");
        ASSERT_TRUE(WaitForLine("#test", "* Now talking in #test"));
        ASSERT_TRUE(peer.Register(server->port(), "alice"));
        peer.Send("JOIN #test");
        ASSERT_TRUE(WaitForLine("#test", "* alice has joined #test"));
    }

    // The peer sends a line; the window must show the text in the tab.
    void PeerSays(const std::string& line, const QString& tab, const QString& shown) {
        peer.Send(line);
        EXPECT_TRUE(WaitForLine(tab, shown)) << line << "\n" << TextOf(tab).toStdString();
    }

    // The window goes on serving its connection while the peer waits.
    std::optional<std::string> PeerWaitsFor(std::string_view text, int ms = kEventLimitMs) {
        return WaitsFor(peer, text, ms);
    }

    std::optional<std::string> WaitsFor(ScriptedPeer& who, std::string_view text,
                                        int ms = kEventLimitMs) {
        QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired()) {
            if (std::optional<std::string> line = who.WaitFor(text, std::chrono::milliseconds(20)))
                return line;
            LetWaitingLinesGo();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return std::nullopt;
    }

    std::unique_ptr<NgircdServer> server;
    ScriptedPeer peer;
};

} // namespace orvex::test
