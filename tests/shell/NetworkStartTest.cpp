// SPDX-License-Identifier: GPL-3.0-or-later
// What a network does by itself at start and once registered: it connects
// when marked to, joins its channels and runs its commands.
#include "tests/shell/ServerChatFixture.h"

namespace orvex::test {
namespace {

class NetworkStartTest : public ServerChatFixture {
protected:
    // The network of index `index` as the Networks dialog would leave it.
    static void StoreNetwork(std::size_t index, const std::function<void(Network&)>& change) {
        ClientSettings settings;
        ASSERT_TRUE(settings.LoadSettings());
        change(settings.Networks.at(index));
        ASSERT_TRUE(settings.SaveSettings());
    }
};

// The second network is marked: it connects at start, though the first is
// the current one, joins its channel and runs a typed command and a raw line,
// which the peer receives; the user's input line keeps what was typed.
TEST_F(NetworkStartTest, AMarkedNetworkConnectsAtStartJoinsAndRunsItsCommands) {
    NgircdServer second;
    ASSERT_TRUE(second.IsRunning()) << second.Log();
    ASSERT_TRUE(peer.Register(second.port(), "alice"));
    StoreNetwork(1, [&](Network& network) {
        network.servers = {{"127.0.0.1", second.port()}};
        network.connectAtStart = true;
        network.channels = {{"#auto", {}}};
        network.connectCommands = {"/msg alice typed hello", "PRIVMSG alice :raw hello", ""};
    });
    Start();
    window->InputLine()->setText("half typed");
    window->Controller().ConnectAtStart();
    ASSERT_TRUE(WaitForLine("#auto", "* Now talking in #auto"));
    EXPECT_TRUE(PeerWaitsFor("PRIVMSG alice :typed hello"));
    EXPECT_TRUE(PeerWaitsFor("PRIVMSG alice :raw hello"));
    EXPECT_EQ(window->Settings().ActiveNetwork, 1u);
    EXPECT_EQ(window->InputLine()->text(), "half typed");
}

// Nothing marked: nothing connects.
TEST_F(NetworkStartTest, WithoutAMarkedNetworkNothingConnectsAtStart) {
    Start();
    window->Controller().ConnectAtStart();
    QCoreApplication::processEvents();
    EXPECT_FALSE(TabShows("System", "* Connecting to"));
    EXPECT_EQ(window->Session().Link(), LinkState::Offline);
}

} // namespace
} // namespace orvex::test
