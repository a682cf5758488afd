#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace orvex {

// An event that stays signalled until it is reset, so a signal given while
// nobody waits is not lost: the next Wait returns at once.
class ManualResetEvent {
public:
    void Set();
    void Reset();
    void Wait();
    // Returns true when the event was signalled within the time.
    bool WaitFor(std::chrono::milliseconds timeout);
    bool IsSet() const;

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool signalled_ = false;
};

} // namespace orvex
