#pragma once

#include "irc/NetworkThread.h"
#include "tests/irc/RecordedEvent.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace orvex::test {

using namespace std::chrono_literals;

class TestSettings : public NetworkSettings {
public:
    ConnectionParameters CurrentConnectionParameters() const override { return parameters; }
    bool SaveTrafficTotals(std::uint32_t, std::uint32_t) override {
        ++saves;
        return true;
    }
    ConnectionParameters parameters;
    std::atomic<int> saves = 0;
};

// The whole network side as the main window will own it, with the test's
// thread playing the UI thread: it serves the hand-offs while it waits.
class LiveClient {
public:
    LiveClient(std::uint16_t port, QString nick, QString password = {});
    ~LiveClient();

    // Serves hand-offs until an event matches; nothing after the deadline.
    std::optional<RecordedEvent> WaitFor(const std::function<bool(const RecordedEvent&)>& match,
                                         std::chrono::milliseconds timeout = 5s);
    std::optional<RecordedEvent> WaitFor(IrcEventType type, std::chrono::milliseconds timeout = 5s);
    // True when the network thread parks an event within the time (not served).
    bool WaitForParkedEvent(std::chrono::milliseconds timeout = 5s);
    // Types of every event served so far, without the ones given.
    std::vector<IrcEventType> SeenTypes(std::initializer_list<IrcEventType> without = {}) const;

    TestSettings settings;
    IrcConnection connection;
    EventHandoff handoff;
    DataConnection dataLink;
    NetworkThread thread{connection, settings, handoff, dataLink};
    std::string watchedChannel = "#orvex"; // recorded with every event
    std::vector<RecordedEvent> seen;

private:
    std::mutex mutex_;
    std::condition_variable woken_;
    int wakes_ = 0;
};

} // namespace orvex::test
