// SPDX-License-Identifier: GPL-3.0-or-later
#include "irc/MemberList.h"
#include "tests/events/EventFixture.h"

namespace orvex::test {
namespace {

using ServerOptionsEvents = EventFixture;

// rfc1459 folds "[]\^" with "{}|~" as well as the letters: one channel, one
// tab, one member entry and one own nick, whatever the server's spelling.
TEST_F(ServerOptionsEvents, NamesThatTheCaseMappingCountsAsOneAreOne) {
    Feed({":irc.orvex.test 005 me CASEMAPPING=rfc1459 CHANTYPES=# :are supported",
          ":me!u@h JOIN #Orvex[1]", ":ME!u@h JOIN #orvex{1}",
          ":irc.orvex.test 353 me = #ORVEX{1} :@Me +Bob!b@h carol",
          ":bob!b@h PRIVMSG #oRvEx[1] :one tab"});
    EXPECT_EQ(context.session.Tabs().Count(), 2u);
    EXPECT_EQ(context.session.Tabs().NameAt(1), "#Orvex[1]");
    EXPECT_EQ(RecentOf("#Orvex[1]").last(), Untimed(FormatMessageLine("bob", "one tab")));
    EXPECT_EQ(context.members.NicksIn("#orvex{1}"), QByteArrayList({"Me", "Bob", "carol"}))
        << "the names reply lists the channel afresh, as it spells the names";

    // The server says our nick in another case: still ours, and the tab stays.
    Feed({":mE!u@h NICK Me_", ":me_!u@h PART #ORVEX[1]"});
    EXPECT_EQ(context.session.Facts().ownNick, "Me_");
    EXPECT_EQ(context.session.Tabs().Count(), 1u);
    EXPECT_TRUE(context.members.NicksIn("#orvex{1}").isEmpty());
}

TEST_F(ServerOptionsEvents, AsciiKeepsBracketsApartAndChannelTypesComeFromTheServer) {
    Feed({":irc.orvex.test 005 me CASEMAPPING=ascii CHANTYPES=&+ NICKLEN=9 :are supported",
          ":me!u@h JOIN &a[b]", ":me!u@h JOIN &A{B}", ":me!u@h JOIN +modeless",
          ":me!u@h JOIN #nochannel", ":bob!b@h PRIVMSG +MODELESS :hello"});
    EXPECT_EQ(context.session.Facts().server.nickLength, 9);
    ASSERT_EQ(context.session.Tabs().Count(), 4u);
    EXPECT_EQ(context.session.Tabs().NameAt(1), "&a[b]");
    EXPECT_EQ(context.session.Tabs().NameAt(2), "&A{B}");
    EXPECT_EQ(context.session.Tabs().NameAt(3), "+modeless");
    EXPECT_EQ(RecentOf("+modeless").last(), Untimed(FormatMessageLine("bob", "hello")));
}

// away-notify, account-notify, chghost and extended-join as InspIRCd sends
// them: the member list keeps the nicks, and no line of server noise appears.
TEST_F(ServerOptionsEvents, TheNotifiedChangesOfOthersKeepTheMemberListAndShowNothingStray) {
    Feed({":me!u@h JOIN #chan", ":irc.orvex.test 353 me = #chan :@me bob"});
    const std::uint32_t shownBefore = LinesOf("System") + LinesOf("#chan");
    Feed({":bob!b@h AWAY :gone fishing", ":bob!b@h AWAY", ":bob!b@h ACCOUNT bobaccount",
          ":bob!b@h ACCOUNT *", ":bob!b@h CHGHOST newuser new.host.example"});
    EXPECT_EQ(LinesOf("System") + LinesOf("#chan"), shownBefore);
    Feed({":carol!c@h JOIN #chan carolaccount :Carol Real", ":dave!d@h JOIN #chan * :Dave"});
    EXPECT_EQ(context.members.NicksIn("#chan"), QByteArrayList({"me", "bob", "carol", "dave"}));
    EXPECT_EQ(RecentOf("#chan").last(), FormatInfoLine("* dave has joined #chan"));
}

// Letters past ASCII are no capitals of each other for the server.
TEST_F(ServerOptionsEvents, OnlyAsciiFoldsInNamesThatGoBeyondIt) {
    Feed({":irc.orvex.test 005 me CASEMAPPING=rfc1459 :are supported",
          ":me!u@h JOIN #caf\xC3\xA9[x]"});
    const struct {
        const char* spelling;
        bool sameTab;
    } rows[] = {
        {"#CAF\xC3\xA9{X}", true},
        {"#caf\xC3\x89[x]", false},
        {"#caf\xC3\xA9[x]y", false},
        {"#cafe[x]", false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(context.session.Tabs().Find(QString::fromUtf8(row.spelling)) == 1, row.sameTab)
            << row.spelling;
}

} // namespace
} // namespace orvex::test
