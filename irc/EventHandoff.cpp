/*
 * Passes one event at a time between threads by address, without copying it. Deliver parks the
 * address in pending_; ServePending runs the handler on it and then empties the slot, which is how
 * Deliver learns that the event was handled. One mutex guards the shared state, and both callbacks
 * run with it unlocked.
 */
#include "irc/EventHandoff.h"

namespace orvex {

void EventHandoff::SetHandler(Handler handler) {
    std::lock_guard lock(mutex_);
    handler_ = std::move(handler);
}

void EventHandoff::SetWake(Wake wake) {
    std::lock_guard lock(mutex_);
    wake_ = std::move(wake);
}

bool EventHandoff::Deliver(IrcEvent& event) {
    Wake wake;
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return pending_ == nullptr || cancelled_; });
        if (cancelled_)
            return false;
        pending_ = &event;
        wake = wake_;
    }
    if (wake)
        wake();
    std::unique_lock lock(mutex_);
    // The record lives in this frame, so never leave while the handler runs.
    changed_.wait(lock, [&] { return pending_ != &event || (cancelled_ && !serving_); });
    if (pending_ != &event)
        return true;
    // Cancelled before the handler started: the event is withdrawn, so no pointer to the caller's
    // record stays behind.
    pending_ = nullptr;
    changed_.notify_all();
    return false;
}

bool EventHandoff::ServePending() {
    IrcEvent* event;
    Handler handler;
    {
        std::lock_guard lock(mutex_);
        if (pending_ == nullptr || serving_ || cancelled_)
            return false;
        event = pending_;
        handler = handler_;
        // A nested call made from inside the handler sees this and returns false.
        serving_ = true;
    }
    if (handler)
        handler(*event);
    {
        std::lock_guard lock(mutex_);
        serving_ = false;
        pending_ = nullptr;
    }
    changed_.notify_all();
    return true;
}

void EventHandoff::Cancel() {
    {
        std::lock_guard lock(mutex_);
        cancelled_ = true;
    }
    changed_.notify_all();
}

} // namespace orvex
