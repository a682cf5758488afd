// SPDX-License-Identifier: GPL-3.0-or-later
#include "irc/LineFramer.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace orvex {
namespace {

// The framer comes by reference, so an unfinished line carries over to the next call. Feed takes a
// writable buffer, hence the copy of each chunk, and every line is copied out inside the callback.
std::vector<std::string> Frame(LineFramer& framer, const std::vector<std::string>& chunks) {
    std::vector<std::string> lines;
    for (std::string chunk : chunks)
        framer.Feed(chunk.data(), chunk.size(), [&](char* line) { lines.emplace_back(line); });
    return lines;
}

TEST(LineFramerTest, CutsTheStreamIntoLines) {
    using namespace std::string_literals;
    // One character past the limit, while longest sits right on it; the line end does not count.
    // The cut at 5000 below needs a limit of at least 4999, as substr throws past the end.
    const std::string overlong(LineFramer::kMaxLineLength + 1, 'x');
    const std::string longest(LineFramer::kMaxLineLength, 'y');
    const struct {
        const char* description;
        std::vector<std::string> chunks;
        std::vector<std::string> lines;
    } cases[] = {
        {"line split across receives", {"PRIVMSG #a :he", "ll", "o\r\n"}, {"PRIVMSG #a :hello"}},
        {"several lines in one receive", {"a\r\nb\nc\r\n"}, {"a", "b", "c"}},
        {"only the CR before LF is dropped", {"a\rb\r\r\n"}, {"a\rb\r"}},
        {"CR and LF in different receives", {"abc\r", "\n"}, {"abc"}},
        {"empty lines are passed on", {"\r\n\n"}, {"", ""}},
        {"unfinished rest waits", {"a\nb"}, {"a"}},
        {"NUL ends only its own line", {"ab\0cd\nef\n"s}, {"ab", "ef"}},
        {"overlong line dropped up to its LF",
         {overlong.substr(0, 5000), overlong.substr(5000), "tail\r\nnext\r\n"},
         {"next"}},
        {"overlong line within one receive", {overlong + "\nnext\n"}, {"next"}},
        {"longest line kept", {longest.substr(0, 100), longest.substr(100) + "\n"}, {longest}},
    };
    for (const auto& c : cases) {
        // A new framer for each row, because some rows end with an unfinished line that would run
        // into the next.
        LineFramer framer;
        EXPECT_EQ(Frame(framer, c.chunks), c.lines) << c.description;
    }
}

TEST(LineFramerTest, ResetForgetsThePartialLine) {
    LineFramer framer;
    Frame(framer, {"half of a li"});
    // Without this the next line would come out as "half of a line".
    framer.Reset();
    EXPECT_EQ(Frame(framer, {"ne\r\n"}), std::vector<std::string>{"ne"});
}

} // namespace
} // namespace orvex
