// SPDX-License-Identifier: GPL-3.0-or-later
// Throughput of the inbound path of the connection (framing and parsing
// into message values) on typical server traffic.
#include "irc/LineFramer.h"
#include "irc/MessageParser.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace orvex {
namespace {

// Builds one block of CRLF-terminated lines up front, then replays it in every timed pass through
// a single LineFramer, whose callback gives the lines to ParseMessage. The whole list is appended
// until the block reaches 64 KiB, so the block ends on a complete line and the next pass starts
// clean in the same framer.
std::string TypicalTraffic(int& lineCount) {
    const std::vector<std::string> lines = {
        ":alice!~alice@10.0.0.1 PRIVMSG #orvex :did anyone try the new build yet?",
        ":bob!~bob@10.0.0.2 PRIVMSG #orvex :yes, it connects fine here",
        ":carol!~carol@10.0.0.3 JOIN :#orvex",
        ":irc.test 353 me = #orvex :@alice +bob carol dave erin frank grace heidi",
        ":irc.test 366 me #orvex :End of NAMES list",
        ":irc.test 372 me :- Welcome to the test network. Be nice to each other.",
        ":dave!~dave@10.0.0.4 PRIVMSG #orvex :\x01"
        "ACTION waves\x01",
        ":erin!~erin@10.0.0.5 NOTICE me :you have a message",
        ":carol!~carol@10.0.0.3 PART #orvex :later",
        ":irc.test 001 me :Welcome to the Internet Relay Network me",
    };
    std::string stream;
    lineCount = 0;
    while (stream.size() < 64 * 1024) {
        for (const std::string& line : lines) {
            stream += line + "\r\n";
            ++lineCount;
        }
    }
    return stream;
}

void BM_InboundLines(benchmark::State& state) {
    LineFramer framer;
    long messages = 0;
    int lineCount = 0;
    const std::string stream = TypicalTraffic(lineCount);
    std::string receive(1024, '\0');
    for (auto _ : state) {
        // Pieces start at 0, 1023, 2046 and so on, wherever that falls in a line, so the framer
        // has to join lines across calls. The last piece is whatever remains.
        for (std::size_t at = 0; at < stream.size(); at += 1023) {
            const std::size_t length = std::min<std::size_t>(1023, stream.size() - at);
            // Feed gets a writable copy, which keeps `stream` the same for each pass.
            std::copy_n(stream.data() + at, length, receive.data());
            framer.Feed(receive.data(), length, [&](char* line) {
                if (const std::optional<IrcMessage> message = ParseMessage(line))
                    messages += message->params.size();
            });
        }
    }
    // Using the sum of parameter counts keeps the compiler from dropping the parsing as dead work.
    benchmark::DoNotOptimize(messages);
    // `lineCount` covers one pass, so the rate comes out in lines per second.
    state.SetItemsProcessed(state.iterations() * lineCount);
    state.SetBytesProcessed(state.iterations() * static_cast<long>(stream.size()));
}
BENCHMARK(BM_InboundLines);

} // namespace
} // namespace orvex

BENCHMARK_MAIN();
