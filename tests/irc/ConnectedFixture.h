#pragma once

#include "irc/CommandHandlers.h"
#include "irc/IrcConnection.h"
#include "tests/irc/RecordedEvent.h"
#include "tests/support/LineSocket.h"

#include <gtest/gtest.h>
#include <vector>

namespace orvex::test {

// Takes events synchronously on the parsing thread.
class RecordingSink : public EventSink {
public:
    bool Deliver(IrcEvent& event) override {
        events.push_back(Record(event));
        return true;
    }
    std::vector<RecordedEvent> events;
};

// A connection registered with a stand-in server on loopback, whose side
// reads what the connection writes. Lines are fed to the parser directly.
class ConnectedFixture : public ::testing::Test {
protected:
    void SetUp() override {
        connection.InitConnection(&sink, EventMessage, 65001);
        RegisterCommandHandlers(connection);
        ASSERT_EQ(connection.Connect("127.0.0.1", listener.port(), "me", "user", "Real Name", ""),
                  0);
        std::optional<LineSocket> accepted = listener.Accept();
        ASSERT_TRUE(accepted);
        server = std::move(*accepted);
        ASSERT_EQ(server.ReadLine(), "NICK me");
        ASSERT_EQ(server.ReadLine(), "USER user * 0 :Real Name");
        sink.events.clear();
    }

    void Feed(std::string bytes) { connection.SplitLines(bytes.data(), bytes.size()); }

    LoopbackListener listener;
    RecordingSink sink;
    IrcConnection connection;
    LineSocket server;
};

} // namespace orvex::test
