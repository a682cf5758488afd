// SPDX-License-Identifier: GPL-3.0-or-later
// Through a real bouncer (ZNC) to a real server: what the user's other
// clients of the same account do shows here too.
#include "events/ConnectionEvents.h"
#include "tests/events/EventFixture.h"
#include "tests/support/NgircdServer.h"
#include "tests/support/ScriptedPeer.h"
#include "tests/support/ZncServer.h"

namespace orvex::test {
namespace {

using BouncerTest = EventFixture;

// A private message written on the phone (a second client of the user)
// reaches the partner and shows here in the partner's tab, as ours.
TEST_F(BouncerTest, ALineFromAnotherClientOfTheUserShowsInThePartnersTab) {
    NgircdServer ngircd;
    ASSERT_TRUE(ngircd.IsRunning()) << ngircd.Log();
    ScriptedPeer carol;
    ASSERT_TRUE(carol.Register(ngircd.port(), "carol"));
    ZncServer znc(ngircd.port());
    ASSERT_TRUE(znc.IsRunning()) << znc.Log();

    FirstServer(context.settings.CurrentNetwork()).host = "127.0.0.1";
    FirstServer(context.settings.CurrentNetwork()).port = znc.port();
    context.settings.CurrentNetwork().login.serverPassword =
        QString::fromStdString(ZncServer::LoginPassword());
    handle::StartAttempt(context);
    ASSERT_TRUE(ServeUntil([&] { return context.session.Tabs().Find(ZncServer::kChannel) >= 0; }))
        << "the bouncer is on the network\n"
        << RecentOf("System").join(u'\n').toStdString() << "\n"
        << znc.Log();
    EXPECT_TRUE(context.session.Facts().registration.enabled.contains("znc.in/self-message"));

    const QString shown = context.session.Tabs().CurrentName();
    ScriptedPeer phone;
    ASSERT_TRUE(phone.Register(znc.port(), ZncServer::kNick, ZncServer::LoginPassword()));
    ASSERT_TRUE(phone.Send("PRIVMSG carol :from the phone"));
    EXPECT_TRUE(carol.WaitFor("from the phone"));
    EXPECT_TRUE(
        ServeUntil([&] { return RecentOf("carol").join(u'\n').contains("from the phone"); }));
    EXPECT_TRUE(RecentOf("carol").join(u'\n').contains(u"\"nick\">me&nbsp;"))
        << "said by us: " << RecentOf("carol").join(u'\n').toStdString();
    EXPECT_LT(context.session.Tabs().Find("me"), 0) << "no tab of our own nick";
    EXPECT_EQ(context.session.Tabs().CurrentName(), shown) << "opened behind the one shown";
}

} // namespace
} // namespace orvex::test
