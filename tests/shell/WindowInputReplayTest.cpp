// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/WindowInput.h"
#include "tests/support/CorpusReplay.h"

#include <gtest/gtest.h>

namespace orvex::test {
namespace {

// Feeds the kept inputs to the window's fuzz target through ReplayCorpus, whose result must reach
// 5.
TEST(WindowInputReplay, EveryKeptInputLeavesTheWindowWhole) {
    EXPECT_GE(ReplayCorpus(fuzz::FeedWindowInput), 5);
}

} // namespace
} // namespace orvex::test
