/*
 * Runs a client thread against a server on loopback and lets a test take its events one at a time.
 * The thread parks each event in the handoff and wakes the test; WaitFor serves it in the test's
 * own thread, where the handler records it in seen. Only the wake count is shared under the mutex.
 */
#include "tests/irc/LiveClient.h"

#include <algorithm>

namespace orvex::test {

LiveClient::LiveClient(std::uint16_t port, QString nick, QString password) {
    settings.parameters.server = "127.0.0.1";
    settings.parameters.port = port;
    settings.parameters.nick = nick;
    settings.parameters.user = "orvex";
    settings.parameters.fullName = "Orvex Tester";
    settings.parameters.password = password;
    settings.parameters.codePage = 65001;
    connection.InitConnection(&handoff, EventMessage, 65001);
    handoff.SetHandler([this](IrcEvent& event) {
        RecordedEvent record = Record(event);
        // The members are taken while the sender still waits, so they show the channel as it was
        // at this event.
        connection.NicksInChannel(watchedChannel, record.members, 65001);
        seen.push_back(record);
    });
    handoff.SetWake([this] {
        std::lock_guard lock(mutex_);
        ++wakes_;
        woken_.notify_all();
    });
    // Comes last: events may arrive as soon as the thread runs, and handler and wake must be in
    // place by then.
    thread.Start();
}

LiveClient::~LiveClient() {
    thread.RequestExit();
    thread.WaitForEnd(10s);
}

std::optional<RecordedEvent>
LiveClient::WaitFor(const std::function<bool(const RecordedEvent&)>& match,
                    std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        int wakes;
        {
            std::lock_guard lock(mutex_);
            // Noted before serving. An event that arrives after the last ServePending but before
            // the wait changes the count, so the wait ends at once and the event is not missed.
            wakes = wakes_;
        }
        // Each call serves one event, which the handler puts at the back of seen. A match returns
        // at once and leaves later events parked for the next call.
        while (handoff.ServePending()) {
            if (match(seen.back()))
                return seen.back();
        }
        std::unique_lock lock(mutex_);
        if (!woken_.wait_until(lock, deadline, [&] { return wakes_ != wakes; }))
            return std::nullopt;
    }
}

std::optional<RecordedEvent> LiveClient::WaitFor(IrcEventType type,
                                                 std::chrono::milliseconds timeout) {
    return WaitFor([type](const RecordedEvent& e) { return e.type == type; }, timeout);
}

bool LiveClient::WaitForParkedEvent(std::chrono::milliseconds timeout) {
    // Each delivery wakes once, so one is parked while wakes outnumber the served.
    std::unique_lock lock(mutex_);
    // With three wakes and two events seen, one is parked. The handler runs only in the serving
    // thread, so seen needs no lock here.
    const auto served = static_cast<int>(seen.size());
    return woken_.wait_for(lock, timeout, [&] { return wakes_ > served; });
}

std::vector<IrcEventType> LiveClient::SeenTypes(std::initializer_list<IrcEventType> without) const {
    std::vector<IrcEventType> types;
    for (const RecordedEvent& e : seen) {
        if (std::find(without.begin(), without.end(), e.type) == without.end())
            types.push_back(e.type);
    }
    return types;
}

} // namespace orvex::test
