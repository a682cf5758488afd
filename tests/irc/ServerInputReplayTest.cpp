// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/ServerInput.h"
#include "tests/support/CorpusReplay.h"

#include <gtest/gtest.h>

namespace orvex::test {
namespace {

// Replays the corpus through the fuzz entry point FeedServerInput and fails when the result is
// below 4.
TEST(ServerInputReplay, EveryKeptInputPlaysCleanly) {
    EXPECT_GE(ReplayCorpus(fuzz::FeedServerInput), 4);
}

} // namespace
} // namespace orvex::test
