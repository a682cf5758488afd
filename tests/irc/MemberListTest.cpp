// SPDX-License-Identifier: GPL-3.0-or-later
#include "irc/MemberList.h"

#include <gtest/gtest.h>

#include <functional>

namespace orvex {
namespace {

// Each row changes a fresh list and is then checked from three sides: the nicks of #a, the nicks
// of #b and the channels of one nick. A change that touches the wrong pair therefore fails in at
// least one of them.
TEST(MemberListTest, FollowsJoinsPartsAndRenames) {
    const struct {
        const char* description;
        std::function<void(MemberList&)> change;
        QByteArrayList inA, inB;
        QByteArray who;
        QByteArrayList channelsOfWho;
    } cases[] = {
        {"adds once, in order",
         [](MemberList& m) {
             m.Add("alice", "#a");
             m.Add("bob", "#a");
             // The same pair a second time must add nothing: inA lists alice once and still ahead
             // of bob.
             m.Add("alice", "#a");
             m.Add("alice", "#b");
         },
         {"alice", "bob"},
         {"alice"},
         "alice",
         {"#a", "#b"}},
        {"removes only the pair",
         [](MemberList& m) {
             m.Add("alice", "#a");
             m.Add("bob", "#a");
             m.Add("alice", "#b");
             EXPECT_TRUE(m.Remove("alice", "#a"));
             // The pair is already gone, so the second removal has to report false. The entry of
             // alice in #b must survive both calls.
             EXPECT_FALSE(m.Remove("alice", "#a"));
         },
         {"bob"},
         {"alice"},
         "alice",
         {"#b"}},
        {"a channel goes with all its entries",
         [](MemberList& m) {
             m.Add("alice", "#a");
             m.Add("alice", "#b");
             m.RemoveChannel("#a");
             // The channel itself is forgotten, not just emptied, while the entry of alice in #b
             // stays.
             EXPECT_FALSE(m.HasChannel("#a"));
         },
         {},
         {"alice"},
         "alice",
         {"#b"}},
        {"a rename keeps the place",
         [](MemberList& m) {
             m.Add("bob", "#a");
             m.Add("al", "#a");
             m.Add("carol", "#a");
             // The renamed nick sits between bob and carol, and the new name must take that middle
             // place instead of moving to the end.
             m.RenameNick("al", "alice");
         },
         {"bob", "alice", "carol"},
         {},
         "alice",
         {"#a"}},
        {"a rename onto a nick already there leaves one entry",
         [](MemberList& m) {
             m.Add("alice", "#a");
             m.Add("al", "#a");
             m.RenameNick("al", "alice");
             // Both entries would now read alice in #a, so they have to collapse into one.
             EXPECT_EQ(m.EntryCount(), 1);
         },
         {"alice"},
         {},
         "alice",
         {"#a"}},
        {"names are compared as the server folds them",
         [](MemberList& m) {
             m.Add("Alice[1]", "#A");
             // With brackets and letters folded this is the pair already stored, so nothing is
             // added and the first spelling, Alice[1], is what NicksIn returns.
             m.Add("alice{1}", "#a");
             m.Add("ALICE{1}", "#b");
             // Added as ALICE{1} in #b and removed as alice{1} in #B: removal folds both names,
             // which leaves inB empty.
             EXPECT_TRUE(m.Remove("alice{1}", "#B"));
         },
         {"Alice[1]"},
         {},
         "ALICE{1}",
         {"#A"}},
    };
    for (const auto& c : cases) {
        MemberList members;
        c.change(members);
        // The queries fold too: asking for #a finds entries stored under #A, and ChannelsOf gives
        // the channel back in its stored spelling.
        EXPECT_EQ(members.NicksIn("#a"), c.inA) << c.description;
        EXPECT_EQ(members.NicksIn("#b"), c.inB) << c.description;
        EXPECT_EQ(members.ChannelsOf(c.who), c.channelsOfWho) << c.description;
    }
}

TEST(MemberListTest, CaseMappingsFoldTheirOwnCharacters) {
    const struct {
        QByteArray token;
        bool bracketsFold, tildeFolds;
    } rows[] = {{"rfc1459", true, true}, {"strict-rfc1459", true, false}, {"ascii", false, false}};
    for (const auto& row : rows) {
        const CaseMapping mapping = CaseMappingNamed(row.token);
        EXPECT_EQ(FoldCase("Nick", mapping), "nick") << row.token.constData();
        // Only the equality of the two folded forms is checked, so the test does not fix which of
        // the two sets the folding picks.
        EXPECT_EQ(FoldCase("[\\]", mapping) == FoldCase("{|}", mapping), row.bracketsFold)
            << row.token.constData();
        // This pair is what separates the first two mappings: rfc1459 folds it, strict-rfc1459
        // does not.
        EXPECT_EQ(FoldCase("~", mapping) == FoldCase("^", mapping), row.tildeFolds)
            << row.token.constData();
        EXPECT_EQ(FoldCase("\xC3\x89", mapping), "\xC3\x89") << "bytes past ASCII stay";
    }
}

TEST(MemberListTest, NamesAreCutAndAChannelIsBounded) {
    MemberList members;
    members.Add(QByteArray(300, 'n'), "#a");
    ASSERT_EQ(members.NicksIn("#a").size(), 1);
    EXPECT_EQ(members.NicksIn("#a").front().size(), MemberList::kNameLength);
    // All nicks differ, so it is the limit and not the duplicate check that stops the growth. The
    // ten beyond it are dropped.
    for (int i = 0; i < MemberList::kMaxMembersPerChannel + 10; ++i)
        members.Add("n" + QByteArray::number(i), "#big");
    EXPECT_EQ(members.NicksIn("#big").size(), MemberList::kMaxMembersPerChannel);
    members.Clear();
    EXPECT_EQ(members.EntryCount(), 0);
    EXPECT_FALSE(members.HasChannel("#big"));
}

} // namespace
} // namespace orvex
