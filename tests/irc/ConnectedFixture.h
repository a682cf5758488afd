// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "irc/IrcConnection.h"
#include "tests/support/LineSocket.h"
#include "tests/support/LoopbackConnection.h"

#include <gtest/gtest.h>

namespace orvex::test {

// A connection registered with a stand-in server on loopback, whose side
// reads what the connection writes.
class ConnectedFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The stand-in knows no CAP: the connection must not end the
        // negotiation on its own while a test reads its lines.
        connection.SetCapabilityWait(std::chrono::hours(1));
        std::optional<LineSocket> accepted =
            OpenToListener(connection, listener, LoopbackParameters(listener.port()));
        ASSERT_TRUE(accepted);
        server = std::move(*accepted);
        ASSERT_EQ(server.ReadLine(), "CAP LS 302");
        ASSERT_EQ(server.ReadLine(), "NICK me");
        ASSERT_EQ(server.ReadLine(), "USER user * 0 :Real Name");
    }

    LoopbackListener listener;
    IrcConnection connection;
    LineSocket server;
};

} // namespace orvex::test
