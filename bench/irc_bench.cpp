// Throughput of the inbound path (framing, parsing, dispatch to events) on
// typical server traffic, and the cost of one hand-off between two threads.
#include "irc/CommandHandlers.h"
#include "irc/EventHandoff.h"
#include "irc/IrcConnection.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace orvex {
namespace {

class CountingSink : public EventSink {
public:
    bool Deliver(IrcEvent&) override {
        ++events;
        return true;
    }
    long events = 0;
};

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
    CountingSink sink;
    IrcConnection connection;
    connection.InitConnection(&sink, EventMessage, 65001);
    RegisterCommandHandlers(connection);
    int lineCount = 0;
    const std::string stream = TypicalTraffic(lineCount);
    std::string receive(1024, '\0');
    for (auto _ : state) {
        for (std::size_t at = 0; at < stream.size(); at += 1023) {
            const std::size_t length = std::min<std::size_t>(1023, stream.size() - at);
            std::copy_n(stream.data() + at, length, receive.data());
            connection.SplitLines(receive.data(), length);
        }
    }
    benchmark::DoNotOptimize(sink.events);
    state.SetItemsProcessed(state.iterations() * lineCount);
    state.SetBytesProcessed(state.iterations() * static_cast<long>(stream.size()));
}
BENCHMARK(BM_InboundLines);

void BM_HandoffRoundTrip(benchmark::State& state) {
    EventHandoff handoff;
    std::mutex mutex;
    std::condition_variable woken;
    int wakes = 0;
    std::atomic<bool> stop = false;
    handoff.SetHandler([](IrcEvent& event) { benchmark::DoNotOptimize(event.type); });
    handoff.SetWake([&] {
        std::lock_guard lock(mutex);
        ++wakes;
        woken.notify_one();
    });
    std::thread ui([&] {
        int served = 0;
        while (!stop) {
            std::unique_lock lock(mutex);
            woken.wait(lock, [&] { return wakes > served || stop; });
            lock.unlock();
            while (handoff.ServePending())
                ++served;
        }
    });
    for (auto _ : state) {
        IrcEvent event;
        event.type = IrcEventType::Privmsg;
        handoff.Deliver(event);
    }
    stop = true;
    handoff.Cancel();
    {
        std::lock_guard lock(mutex);
        woken.notify_one();
    }
    ui.join();
}
BENCHMARK(BM_HandoffRoundTrip)->UseRealTime();

} // namespace
} // namespace orvex

BENCHMARK_MAIN();
