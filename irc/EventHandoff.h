#pragma once

#include "irc/EventSink.h"

#include <condition_variable>
#include <functional>
#include <mutex>

namespace orvex {

// The synchronous call from the network thread into the UI thread. Deliver
// parks the event and calls the wake callback, which must arrange for
// ServePending to run on the UI thread (the Qt side queues a call into its
// event loop); Deliver then blocks until the handler has returned. Events are
// handled one at a time, in the order they were delivered.
//
// Cancel (program exit) releases a blocked Deliver and makes every later one
// return false at once, so closing never waits on a hand-off. A handler that
// is running when Cancel comes is allowed to finish first.
class EventHandoff : public EventSink {
public:
    using Handler = std::function<void(IrcEvent&)>;
    using Wake = std::function<void()>;

    // Set both before the network thread starts delivering.
    void SetHandler(Handler handler);
    void SetWake(Wake wake);

    bool Deliver(IrcEvent& event) override;
    // UI thread: handles the parked event, if any. Returns true when it did.
    bool ServePending();
    void Cancel();

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    Handler handler_;
    Wake wake_;
    IrcEvent* pending_ = nullptr;
    bool serving_ = false;
    bool cancelled_ = false;
};

} // namespace orvex
