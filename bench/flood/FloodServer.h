// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <sys/types.h>

namespace orvex::bench {

// What the flood server said, stamped by its own CLOCK_MONOTONIC clock
// (nanoseconds), which is the clock std::chrono::steady_clock reads here.
struct FloodTimes {
    std::atomic<std::int64_t> start{0};
    std::atomic<std::int64_t> half{0};
    std::atomic<std::int64_t> typed{0};
    std::atomic<std::int64_t> pong{0};
    std::atomic<bool> ended{false}; // closed, failed or gone
};

// The flood server (flood_server.py) as a child process. Its reports are read
// on a thread of their own, so that a report is acted on when it comes, not
// when the busy user-interface thread gets round to it.
class FloodServer {
public:
    // Called on the reader thread for every report line, after `times` moved.
    using ReportHandler = std::function<void(const std::string& line)>;

    // With `names`, the lines are that many member names of the channel.
    FloodServer(std::int64_t lines, std::int64_t progressEvery, bool names, ReportHandler handler);
    ~FloodServer();
    FloodServer(const FloodServer&) = delete;
    FloodServer& operator=(const FloodServer&) = delete;

    // The listening port, or 0 when the server did not start.
    int Port() const { return port_; }
    FloodTimes times;

private:
    void Record(const std::string& line);

    ReportHandler handler_;
    pid_t pid_ = -1;
    int port_ = 0;
    std::thread reader_;
};

} // namespace orvex::bench
