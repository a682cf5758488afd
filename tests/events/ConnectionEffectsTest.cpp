// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/events/EffectsTable.h"

namespace orvex {
namespace {

using ConnectionEffectsTest = EffectsTable;

// Builds the expected effect for a status line, which goes to the "System" tab whatever tab is
// shown.
ShowLine Status(const char* text) {
    return {"System", FormatSysLine(text)};
}

// The rows don't build on each other, because Check compares the returned effects without carrying
// them out. The nick is therefore still "me" in the CHGHOST rows, although an earlier row
// announced "me_".
TEST_F(ConnectionEffectsTest, RegistrationRepliesAndStatusLines) {
    Check({
        {"PING :irc.orvex.test", {AnswerPing{"irc.orvex.test"}}},
        {":s 001 me_ :Welcome to the net me_!u@10.0.0.1",
         {OwnNickChanged{"me_"}, Registered{}, OwnUserHost{"u@10.0.0.1"},
          Status("Welcome to the net me_!u@10.0.0.1")}},
        {":s 001", {Registered{}}},
        {":s 005 me NICKLEN=9 CHANTYPES=#& :are supported",
         {TakeServerOptions{{"NICKLEN=9", "CHANTYPES=#&"}},
          Status("NICKLEN=9 CHANTYPES=#& are supported")}},
        {":me!u@old CHGHOST user new.host", {OwnUserHost{"user@new.host"}}},
        {":bob!b@old CHGHOST user new.host", {}},
        {":s WALLOPS :the news", {Status("the news")}},
        {":s FOO x", {}},
    });
    Check({{":s 004 me irc.orvex.test v1 :modes", {Status("irc.orvex.test v1 modes")}},
           {":s 999 :alone", {Status("alone")}},
           {":s 999 me", {}}},
          handle::StatusText);
}

// Once registered, the end of the MOTD (or its lack) joins the open channels
// again, once a connection.
TEST_F(ConnectionEffectsTest, TheEndOfTheMotdRejoinsTheChannelsOnce) {
    // A private talk is open too, so the lists below show that its name is left out of the rejoin.
    ASSERT_TRUE(session.Tabs().Open("bob"));
    // The session isn't registered yet, so the end of the MOTD asks for nothing.
    Check({{":s 376 me :End of MOTD", {}}}, handle::MotdEnded);
    session.Facts().registration.registered = true;
    Check({{":s 376 me :End of MOTD", {RejoinChannels{{"#chan", "#two"}}}},
           {":s 422 me :MOTD File is missing",
            {Status("MOTD File is missing"), RejoinChannels{{"#chan", "#two"}}}}},
          handle::MotdEnded);
    // Set by hand because the returned effects are not applied here. For the same reason both rows
    // above ask for the rejoin, one after the other.
    session.Facts().channelsRejoined = true;
    Check({{":s 376 me :End of MOTD", {}}}, handle::MotdEnded);
}

} // namespace
} // namespace orvex
