#include "tests/events/EventFixture.h"

#include "events/HandlerSupport.h"
#include "events/SystemVersion.h"

namespace orvex::test {
namespace {

using IntakeTest = EventFixture;

IrcEvent EventOf(IrcEventType type, const MessagePrefix& prefix, const char* params) {
    IrcEvent event;
    event.type = type;
    event.prefix = &prefix;
    event.params = params;
    return event;
}

TEST_F(IntakeTest, ConvertsPrefixAndParamsButNeverTheHost) {
    const MessagePrefix prefix{"alice", "al", "host.example", "#chan"};
    IrcEvent event = EventOf(IrcEventType::Mode, prefix, "#chan +o bob");
    HandleIrcEvent(context, &event);
    EXPECT_EQ(event.sourceName, "alice");
    EXPECT_EQ(event.sourceUser, "al");
    EXPECT_EQ(event.sourceHost, "");
    EXPECT_EQ(event.target, "#chan");
    EXPECT_EQ(event.text, "#chan +o bob");

    const MessagePrefix serverOnly{"irc.orvex.test", nullptr, nullptr, nullptr};
    IrcEvent reply = EventOf(IrcEventType::WhoisEnd, serverOnly, nullptr);
    HandleIrcEvent(context, &reply);
    EXPECT_EQ(reply.sourceName, "irc.orvex.test");
    EXPECT_TRUE(reply.sourceUser.isEmpty() && reply.target.isEmpty() && reply.text.isEmpty());
}

TEST_F(IntakeTest, WithoutPrefixTheFieldsStayAsTheNetworkSideSetThem) {
    IrcEvent event;
    event.type = IrcEventType::Mode;
    event.text = "set by the network thread";
    event.params = "never converted";
    HandleIrcEvent(context, &event);
    EXPECT_EQ(event.text, "set by the network thread");
    HandleIrcEvent(context, nullptr);
}

// The buffer holds 4096 units with the terminator, so 4095 is the most.
TEST_F(IntakeTest, TextsPastTheConversionLimitAreLeftEmpty) {
    const MessagePrefix prefix{"alice", "a", "h", "#chan"};
    for (const auto& [length, kept] : {std::pair{4095, true}, std::pair{4096, false}}) {
        const std::string params(static_cast<std::size_t>(length), 'x');
        IrcEvent event = EventOf(IrcEventType::Mode, prefix, params.c_str());
        HandleIrcEvent(context, &event);
        EXPECT_EQ(event.text.size(), kept ? length : 0) << length;
        EXPECT_EQ(event.sourceName, "alice") << "the other fields are converted still";
    }
}

// "Ж" in UTF-8 is D0 96, which windows-1251 reads as "Р" and an en dash.
TEST_F(IntakeTest, TheCodePageOfTheMomentDecidesHowBytesRead) {
    context.tabs.CreateTab("#chan");
    context.tabs.SwitchToTab(0);
    const std::string line = ":alice!a@h PRIVMSG #chan :\xD0\x96";
    EXPECT_EQ(ShownBy("#chan", {line}),
              QStringList{Untimed(FormatMessageLine("alice", QString::fromUtf8("\xD0\x96")))});
    context.settings.CodePage = 1251;
    EXPECT_EQ(
        ShownBy("#chan", {line}),
        QStringList{Untimed(FormatMessageLine("alice", QString::fromUtf16(u"\u0420\u2013")))});
}

TEST_F(IntakeTest, TypesWithoutHandlerChangeNothing) {
    context.tabs.CreateTab("#chan");
    const MessagePrefix prefix{"me", "u", "h", "#chan"};
    for (int type : {5, 17, 23, 29, -1, 1000}) {
        IrcEvent event = EventOf(static_cast<IrcEventType>(type), prefix, ":#chan");
        const std::uint32_t before = LinesOf("System") + LinesOf("#chan");
        HandleIrcEvent(context, &event);
        EXPECT_EQ(LinesOf("System") + LinesOf("#chan"), before) << type;
        EXPECT_EQ(context.tabs.tabCount, 2u) << type;
    }
    EXPECT_EQ(context.sounds + context.beeps + context.saved, 0);
    EXPECT_TRUE(context.started.empty() && context.stopped.empty());
}

// Text from the server is a value: printf-like and Qt-like markers in it
// stay as they are.
TEST(TextWithTest, ValuesAreInsertedVerbatim) {
    EXPECT_EQ(TextWith(40049, {"%s%1", "#%i%%"}), "* %s%1 has joined #%i%%");
    EXPECT_EQ(TextWith(40069, {"1.3", "6", "1", "x86_64"}),
              "Orvex 1.3 for Windows Mobile, running on Windows CE 6.1 (x86_64)");
    EXPECT_EQ(TextWith(40101, {}), "- End of channel list");
}

TEST(SystemVersionTest, ReleaseGivesMajorAndMinor) {
    const struct {
        const char* release;
        int major, minor;
    } rows[] = {{"6.1.0-18-amd64", 6, 1}, {"5.15", 5, 15}, {"7", 7, 0}, {"", 0, 0}, {"x.y", 0, 0}};
    for (const auto& row : rows) {
        const SystemVersion version = ParseRelease(row.release);
        EXPECT_EQ(version.major, row.major) << row.release;
        EXPECT_EQ(version.minor, row.minor) << row.release;
    }
    EXPECT_FALSE(ReadSystemVersion().platformName.isEmpty());
}

} // namespace
} // namespace orvex::test
