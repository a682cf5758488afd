// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/events/EffectsTable.h"

namespace orvex {
namespace {

using NumericEffectsTest = EffectsTable;

ShowLine System(const char* text) {
    return Info("System", text);
}

// Both WHOIS rows give a line, but ME differs from the me being addressed by case alone, so that
// row also yields the own user and host, joined as u@h.
TEST_F(NumericEffectsTest, WhoisListAndMotdLinesGoToSystem) {
    Check({{":s 311 me bob b host * :Bob B", {System("- bob is b host *  (Bob B).")}},
           {":s 311 me ME u h * :Me", {System("- ME is u h *  (Me)."), OwnUserHost{"u@h"}}}},
          handle::WhoisUser);
    Check({{":s 322 me #chan 5 :the topic", {System("#chan 5 (the topic)")}},
           {":s 322 me #chan 5", {System("#chan 5")}}},
          handle::ListItem);
    // Without a colon the whole parameter text is shown, me included; with nothing after me there
    // is no effect.
    Check({{":s 372 me :- hello", {ShowLine{"System", FormatSysLine("- hello")}}},
           {":s 372 me", {}},
           {":s 372 me abc", {ShowLine{"System", FormatSysLine("me abc")}}}},
          handle::MotdLine);
}

TEST_F(NumericEffectsTest, ChannelRepliesAndInvitations) {
    // A lone + counts as no modes set.
    Check({{":s 324 me #chan +nt", {Info("#chan", "* Channel #chan modes: +nt")}},
           {":s 324 me #other +", {System("* Channel #other has no modes set")}}},
          handle::ChannelModes);
    // ME matches despite its case, while an invitation for bob has no effect. The flag is true for
    // a plain channel name and false for bob,#x.
    Check({
        {":opbot!o@h INVITE me :#invite", {ShowInvitation{"opbot", "#invite", true}}},
        {":opbot!o@h INVITE ME bob,#x", {ShowInvitation{"opbot", "bob,#x", false}}},
        {":opbot!o@h INVITE bob #invite", {}},
    });
}

} // namespace
} // namespace orvex
