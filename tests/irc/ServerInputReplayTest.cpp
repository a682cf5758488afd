// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/ServerInput.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace orvex {
namespace {

// The fuzzer's seeds and every input of a fault found by it and fixed
// (regress-*) go through the fuzz target's entry on every test run, so a
// fixed fault stays fixed on machines without the fuzzer.
TEST(ServerInputReplay, EveryKeptInputPlaysCleanly) {
    const std::filesystem::path corpus =
        std::filesystem::path(std::getenv("ORVEX_SOURCE_DIR")) / "fuzz" / "corpus";
    int played = 0;
    for (const auto& file : std::filesystem::directory_iterator(corpus)) {
        std::ifstream stream(file.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(stream), {}};
        EXPECT_TRUE(fuzz::FeedServerInput(bytes.data(), bytes.size())) << file.path();
        ++played;
    }
    EXPECT_GE(played, 4) << corpus;
}

} // namespace
} // namespace orvex
