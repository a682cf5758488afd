// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace orvex::test {

// The fuzzers' seeds and every input of a fault found by them and fixed
// (regress-*) go through a fuzz target's entry on every test run, so a fixed
// fault stays fixed on machines without the fuzzer. Each input the entry
// fails on is a test failure naming its file; returns how many were played.
template <typename Feed> int ReplayCorpus(Feed feed) {
    const std::filesystem::path corpus =
        std::filesystem::path(std::getenv("ORVEX_SOURCE_DIR")) / "fuzz" / "corpus";
    int played = 0;
    for (const auto& file : std::filesystem::directory_iterator(corpus)) {
        std::ifstream stream(file.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(stream), {}};
        EXPECT_TRUE(feed(bytes.data(), bytes.size())) << file.path();
        ++played;
    }
    return played;
}

} // namespace orvex::test
