// SPDX-License-Identifier: GPL-3.0-or-later
// What the window sends within the server's allowance, and what it says of
// the user's lines that wait. The pacing clock is the test's tick: moved by
// hand, never waited for.
#include "irc/IrcConnection.h"
#include "irc/SendAllowance.h"
#include "tests/shell/StandInServerFixture.h"

#include <string>
#include <vector>

namespace orvex::test {
namespace {

class SendPacingTest : public StandInServerFixture {
protected:
    void SetUp() override;
};

constexpr std::uint32_t kStart = 50000;
constexpr std::uint32_t kLine = SendAllowance::kLineIntervalMs;

std::vector<std::string> Messages(int from, int to) {
    std::vector<std::string> lines;
    for (int i = from; i <= to; ++i)
        lines.push_back("PRIVMSG #chan :line " + std::to_string(i));
    return lines;
}

// Registered, in "#chan", with what the welcome brought sent and the whole
// burst of the allowance to come.
void SendPacingTest::SetUp() {
    WindowFixture::SetUp();
    UseTestTick(kStart);
    ASSERT_NO_FATAL_FAILURE(BuildConnected());
    server.SendLine(":srv 001 me :Welcome");
    server.SendLine(":me!u@h JOIN :#chan");
    ASSERT_TRUE(ProcessEventsUntil([&] { return window->Session().Tabs().Find("#chan") > 0; }));
    ASSERT_TRUE(LinesBeforePong(server));
    testTick += 5 * kLine;
}

TEST_F(SendPacingTest, TypedLinesGoWithinTheAllowanceAheadOfTheClientsOwn) {
    IrcConnection& connection = window->Connection();

    for (int i = 1; i <= 8; ++i)
        Type(QStringLiteral("line %1").arg(i));
    EXPECT_EQ(LinesBeforePong(server), Messages(1, 5)) << "a burst, and a PONG never waits";
    EXPECT_TRUE(TabShows("#chan", "line 8")) << "each line is shown as it was typed";

    // An answer of the client's own comes after what the user typed later.
    server.SendLine(":bob!u@h PRIVMSG me :\x01VERSION\x01");
    ASSERT_TRUE(
        ProcessEventsUntil([&] { return TabShows("System", "bob asked for your VERSION"); }));
    Type("line 9");
    EXPECT_EQ(connection.WaitingTypedLines(), 4);

    testTick += 1000;
    connection.SendDueLines();
    EXPECT_FALSE(TabShows("#chan", "lines are waiting")) << "a second is no wait worth a word";
    testTick += 1;
    connection.SendDueLines();
    EXPECT_TRUE(TabShows("#chan", "* 4 lines are waiting to go out"))
        << TextOf("#chan").toStdString();

    testTick += 4 * kLine;
    connection.SendDueLines();
    EXPECT_EQ(LinesBeforePong(server), Messages(6, 9));
    testTick += kLine;
    connection.SendDueLines();
    const std::optional<std::vector<std::string>> own = LinesBeforePong(server);
    ASSERT_TRUE(own);
    ASSERT_EQ(own->size(), 1u);
    EXPECT_TRUE(own->front().starts_with("NOTICE bob :\x01VERSION ")) << own->front();
    EXPECT_EQ(TextOf("#chan").count("lines are waiting"), 1) << "said once while they wait";
}

TEST_F(SendPacingTest, AQuitGoesAtOnceAndEndsWhatWaits) {
    for (int i = 1; i <= 8; ++i)
        Type(QStringLiteral("line %1").arg(i));
    EXPECT_EQ(LinesBeforePong(server), Messages(1, 5));
    Type("/quote quit :bye"); // as servers read it, in any case
    EXPECT_EQ(window->Connection().WaitingTypedLines(), 0);
    EXPECT_EQ(LinesBeforePong(server), std::vector<std::string>{"quit :bye"});
}

TEST_F(SendPacingTest, LinesThatNeverWentAreSaidWhenTheConnectionEnds) {
    for (int i = 1; i <= 12; ++i)
        Type(QStringLiteral("line %1").arg(i));
    EXPECT_EQ(LinesBeforePong(server), Messages(1, 5));
    server.Close();
    EXPECT_TRUE(ProcessEventsUntil([&] { return !window->Session().IsConnected(); }));
    EXPECT_TRUE(TabShows("System", "* 7 typed lines were not sent before the connection ended"))
        << TextOf("System").toStdString();
}

TEST_F(SendPacingTest, ADisconnectSaysWhatItTookWithIt) {
    for (int i = 1; i <= 8; ++i)
        Type(QStringLiteral("line %1").arg(i));
    window->RunCommand(CommandId::Disconnect);
    EXPECT_TRUE(TabShows("System", "* 3 typed lines were not sent before the connection ended"))
        << TextOf("System").toStdString();
}

} // namespace
} // namespace orvex::test
