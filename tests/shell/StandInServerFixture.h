// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/shell/WindowFixture.h"
#include "tests/support/LineSocket.h"

#include <optional>
#include <utility>

namespace orvex::test {

// The main window with slot 0 at a stand-in server on loopback, which reads
// what the client writes and sends what a test scripts. One listener serves
// every connection of a test, so a test may connect again or build anew.
class StandInServerFixture : public WindowFixture {
protected:
    StoredSettings AtStandIn(StoredSettings stored = {}) const {
        stored.port = listener.port();
        return stored;
    }

    // The window connects; the stand-in takes the connection as `server`.
    void ConnectToStandIn() {
        window->RunCommand(CommandId::Connect);
        std::optional<LineSocket> accepted = AcceptServing(listener);
        ASSERT_TRUE(accepted);
        server = std::move(*accepted);
    }

    // Connected, and registering: the stand-in has read the client's USER.
    void BuildConnected(DeviceKind kind = DeviceKind::PocketPC, ClientServices services = {},
                        StoredSettings stored = {}) {
        ASSERT_NO_FATAL_FAILURE(Build(kind, AtStandIn(stored), std::move(services)));
        ASSERT_NO_FATAL_FAILURE(ConnectToStandIn());
        ASSERT_TRUE(ProcessEventsUntil([&] { return window->Session().IsConnected(); }));
        ASSERT_TRUE(server.WaitForLine("USER"));
    }

    LoopbackListener listener;
    LineSocket server;
};

} // namespace orvex::test
