// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/events/EventFixture.h"

#include "events/HandlerSupport.h"
#include "events/ReceivedMessage.h"

namespace orvex::test {
namespace {

using IntakeTest = EventFixture;

TEST_F(IntakeTest, FieldsAreConvertedWithTheCodePage) {
    const std::optional<IrcMessage> message =
        ParseMessage(":caf\xc3\xa9!al@host.example PRIVMSG #chan :\xc3\xa9t\xc3\xa9");
    ASSERT_TRUE(message);
    const ReceivedMessage utf8(*message, 65001);
    EXPECT_EQ(utf8.Sender(), QString::fromUtf8("caf\xc3\xa9"));
    EXPECT_EQ(utf8.Param(0), "#chan");
    EXPECT_EQ(utf8.Trailing(), QString::fromUtf8("\xc3\xa9t\xc3\xa9"));
    EXPECT_TRUE(utf8.Param(2).isEmpty());
    // Valid UTF-8 reads as UTF-8 whatever the code page; the code page takes
    // what is not.
    const ReceivedMessage latin1(*message, 28591);
    EXPECT_EQ(latin1.Sender(), QString::fromUtf8("caf\xc3\xa9"));
    const std::optional<IrcMessage> single = ParseMessage(":caf\xe9!al@host PRIVMSG #chan :x");
    ASSERT_TRUE(single);
    EXPECT_EQ(ReceivedMessage(*single, 28591).Sender(), QString::fromLatin1("caf\xe9"));
}

// The buffer holds 4096 units with the terminator, so 4095 is the most.
TEST_F(IntakeTest, TextsPastTheConversionLimitAreLeftEmpty) {
    for (const auto& [length, kept] : {std::pair{4095, true}, std::pair{4096, false}}) {
        IrcMessage message;
        message.source.nick = "alice";
        message.command = "PRIVMSG";
        message.params = {"#chan", QByteArray(length, 'x')};
        const ReceivedMessage received(message, 65001);
        EXPECT_EQ(received.Param(1).size(), kept ? length : 0) << length;
        EXPECT_EQ(received.Sender(), "alice") << "the other fields are converted still";
    }
}

// "Ж" in UTF-8 is D0 96, which windows-1251 reads as "Р" and an en dash.
TEST_F(IntakeTest, TheCodePageOfTheMomentDecidesHowBytesRead) {
    context.session.Tabs().Open("#chan");
    context.session.Tabs().SwitchTo(0);
    const std::string line = ":alice!a@h PRIVMSG #chan :\xC6";
    EXPECT_EQ(ShownBy("#chan", {line}),
              QStringList{Untimed(FormatMessageLine("alice", QString(QChar::ReplacementCharacter)))});
    context.settings.CurrentNetwork().codePage = 1251;
    EXPECT_EQ(ShownBy("#chan", {line}),
              QStringList{Untimed(FormatMessageLine("alice", QString::fromUtf16(u"\u0416")))});
}

// A line that does not fit its command reaches no handler: a message or a
// notice is said once per command and connection, a membership line or a
// numeric is dropped without a word.
TEST_F(IntakeTest, UnreadableLinesAreSaidOncePerCommandAndConnection) {
    context.session.Tabs().Open("#chan");
    context.session.Tabs().SwitchTo(0);
    const QString privmsg = Untimed(FormatSysLine(
        "* The server sent a PRIVMSG line that could not be read; such lines are dropped"));
    const QString notice = Untimed(FormatSysLine(
        "* The server sent a NOTICE line that could not be read; such lines are dropped"));
    EXPECT_EQ(ShownBy("System", {":bob!b@h PRIVMSG #chan", ":bob!b@h PRIVMSG", ":bob!b@h NOTICE me",
                                 ":op!o@h KICK #chan", ":bob!b@h JOIN", ":s 311 me bob"}),
              (QStringList{privmsg, notice}));
    EXPECT_EQ(LinesOf("#chan"), 0u);
    EXPECT_EQ(context.sounds, 0) << "no handler ran";
    context.session.BeginAttempt("me");
    EXPECT_EQ(ShownBy("System", {":bob!b@h PRIVMSG #chan"}), QStringList{privmsg})
        << "a new connection says it again";
}

TEST_F(IntakeTest, CommandsWithoutALineChangeNothing) {
    context.session.Tabs().Open("#chan");
    // Mode changes and numerics without a trailing text show a line too.
    const char* lines[] = {
        ":srv 318 me bob :End of WHOIS", ":srv 366 me #chan :End", ":srv 376 me :End of MOTD",
        "FOO bar baz",                   ":srv 394 me :End of users",
    };
    for (const char* line : lines) {
        const std::uint32_t before = LinesOf("System") + LinesOf("#chan");
        Feed({line});
        EXPECT_EQ(LinesOf("System") + LinesOf("#chan"), before) << line;
        EXPECT_EQ(context.session.Tabs().Count(), 2u) << line;
    }
    EXPECT_EQ(context.sounds + context.beeps + context.saved, 0);
    EXPECT_TRUE(context.started.empty() && context.stopped.empty());
}

// A source may come before any command, and commands are one in any case.
TEST_F(IntakeTest, ThePingIsAnsweredWhenTheIntakeReachesIt) {
    ConnectToServer();
    Written();
    const std::uint32_t before = LinesOf("System");
    Feed({"PING :abc", "ping irc.test", ":srv PING :with source", "PING :a\rQUIT"});
    EXPECT_EQ(Written(), (std::vector<std::string>{"PONG abc", "PONG irc.test", "PONG :with source",
                                                   "PONG a"}));
    EXPECT_EQ(LinesOf("System"), before);
}

// The server's lag check sees how far behind the handling is: the answer
// goes out after what came before the PING, before what came after it.
TEST_F(IntakeTest, ThePingIsAnsweredAfterEverythingBeforeIt) {
    ConnectToServer();
    Written();
    ASSERT_TRUE(server.SendRaw(":a!u@h PRIVMSG me :\x01VERSION\x01\r\nPING :t\r\n"
                               ":b!u@h PRIVMSG me :\x01VERSION\x01\r\n"));
    std::vector<std::string> lines;
    ServeUntil([&] {
        while (std::optional<std::string> line = server.ReadLine(std::chrono::milliseconds(0)))
            lines.push_back(line->substr(0, 8));
        return lines.size() >= 3;
    });
    EXPECT_EQ(lines, (std::vector<std::string>{"NOTICE a", "PONG t", "NOTICE b"}));
}

// Within a flood the views hold what arrives (here an outer batch stands for
// the chunks still to come); the PONG must still find every line before it
// in the view and none after it.
TEST_F(IntakeTest, APingInsideABatchShowsTheLinesBeforeItFirst) {
    ConnectToServer();
    Written();
    ASSERT_TRUE(context.session.Tabs().Open("#chan"));
    const HtmlView* view = context.tabs.TabViewAt(1);
    const auto shownText = [&] { return view->document()->toPlainText().trimmed(); };
    QList<IrcMessage> batch;
    const auto add = [&](const std::string& line) {
        batch.append(*ParseMessage(QByteArrayView(line)));
    };
    for (int i = 1; i <= 1000; ++i)
        add(":alice!a@h PRIVMSG #chan :before " + std::to_string(i));
    add("PING :t");
    add(":alice!a@h PRIVMSG #chan :after");

    context.session.Tabs().BeginBatch();
    HandleMessages(context, batch);
    EXPECT_EQ(Written(), std::vector<std::string>{"PONG t"});
    EXPECT_TRUE(shownText().endsWith("before 1000")) << shownText().right(80).toStdString();
    EXPECT_FALSE(shownText().contains("after"));
    context.session.Tabs().EndBatch();
    const QDeadlineTimer limit(30000);
    while (!shownText().endsWith("after") && !limit.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(shownText().endsWith("after")) << "shown by the next frame at the latest";
}

// Text from the server is a value: printf-like and Qt-like markers in it
// stay as they are.
TEST(TextWithTest, ValuesAreInsertedVerbatim) {
    EXPECT_EQ(TextWith(TextId::Joined, {"%s%1", "#%i%%"}), "* %s%1 has joined #%i%%");
    EXPECT_EQ(TextWith(TextId::VersionReply, {"1.3", "Debian GNU/Linux 13 (trixie)"}),
              "Orvex 1.3 on Debian GNU/Linux 13 (trixie)");
    EXPECT_EQ(TextWith(TextId::EndOfChannelList, {}), "- End of channel list");
}

} // namespace
} // namespace orvex::test
