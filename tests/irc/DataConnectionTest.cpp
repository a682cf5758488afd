// SPDX-License-Identifier: GPL-3.0-or-later
#include "irc/DataConnection.h"

#include <gtest/gtest.h>
#include <vector>

namespace orvex {
namespace {

TEST(DataConnectionTest, LinkIsRequestedOnceAndHeldUntilReleased) {
    // -1 stands for no link and 7 is a handle. at() throws on a third request, so asking once too
    // often cannot go unnoticed.
    std::vector<int> answers = {-1, 7}; // the first request fails
    int requests = 0;
    std::vector<int> released;
    DataConnection link([&] { return answers.at(requests++); },
                        [&](int handle) { released.push_back(handle); });
    link.ReleaseDataConnection(); // nothing held: nothing released
    EXPECT_TRUE(released.empty());

    EXPECT_FALSE(link.BringUpDataConnection());
    EXPECT_EQ(link.dataConnection(), -1);
    EXPECT_TRUE(link.BringUpDataConnection());  // a failed request is asked again
    EXPECT_FALSE(link.BringUpDataConnection()); // held: not asked again
    EXPECT_EQ(requests, 2);
    EXPECT_EQ(link.dataConnection(), 7);

    link.ReleaseDataConnection();
    // The first release has already put the handle back to -1, so this one finds nothing to give
    // back and 7 is released once.
    link.ReleaseDataConnection();
    EXPECT_EQ(released, std::vector<int>{7});
    EXPECT_EQ(link.dataConnection(), -1);
}

// Built without callbacks, the link uses its own defaults. The handle's value is left open; it
// just must not be -1 while held.
TEST(DataConnectionTest, OnLinuxTheLinkIsAlwaysThere) {
    DataConnection link;
    EXPECT_TRUE(link.BringUpDataConnection());
    EXPECT_NE(link.dataConnection(), -1);
    link.ReleaseDataConnection();
    EXPECT_EQ(link.dataConnection(), -1);
}

} // namespace
} // namespace orvex
