// SPDX-License-Identifier: GPL-3.0-or-later
#include "InputLineFixture.h"

#include "events/ConnectionEvents.h"
#include "irc/ConnectionFailure.h"

namespace orvex {
namespace {

using NotConnectedTest = InputLineFixture;

constexpr const char* kNotConnected = "* Not connected to a server|";

// Lines meant for the server, typed in "#chan" while the window does not
// count as connected (the socket is still open, so a line that slipped
// through would show up on the wire).
TEST_F(NotConnectedTest, NothingMeantForTheServerLooksSent) {
    Show("#chan");
    session.SetLink(LinkState::Offline);
    const char* lines[] = {"hello",      "/me waves",  "/notice bob hi", "/version bob",
                           "/topic",     "/topic new", "/join x",        "/part #chan",
                           "/away gone", "/mode +i",   "/nick other",    "/whois bob",
                           "/list"};
    std::string expectedSystem;
    for (const char* line : lines) {
        Submit(line);
        expectedSystem += kNotConnected;
        EXPECT_EQ(TextOf("System"), expectedSystem) << line;
        EXPECT_EQ(window.input.text(), "") << line;
        EXPECT_EQ(history.last().toStdString(), line);
    }
    EXPECT_EQ(TextOf("#chan"), "") << "no echo, no request line";
    EXPECT_EQ(beeps, 0);
    EXPECT_EQ(Sent(), std::vector<std::string>{});
}

TEST_F(NotConnectedTest, LocalCommandsAndCorrectionsWorkAsUsual) {
    session.SetLink(LinkState::Offline);
    Submit("/query bob");
    EXPECT_EQ(list.CurrentName(), "bob");
    Submit("/part bob");
    EXPECT_EQ(list.Find("bob"), -1);
    Submit("/join ");
    EXPECT_EQ(beeps, 1) << "an unusable line still beeps and stays";
    EXPECT_EQ(window.input.text(), "/join ");
    EXPECT_EQ(TextOf("System"), "");
}

// "Connected" is the session's alone: the end of the socket reaches it at
// once, as the window hands the connection's end to its handler.
TEST_F(NotConnectedTest, AConnectionTheServerDroppedIsNotConnected) {
    QObject::connect(&connection, &IrcConnection::ended,
                     [this](const ConnectionFailure& failure) {
                         handle::ConnectionEnded(context, failure);
                     });
    Show("#chan");
    server.Close();
    ASSERT_TRUE(test::ServeUntil([&] { return !connection.IsConnected(); }));
    EXPECT_FALSE(session.IsConnected());
    const std::string before = TextOf("System");
    Submit("hello");
    EXPECT_EQ(TextOf("System").substr(before.size()), kNotConnected);
    EXPECT_EQ(TextOf("#chan"), "");
}

} // namespace
} // namespace orvex
