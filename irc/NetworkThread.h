#pragma once

#include "irc/DataConnection.h"
#include "irc/EventHandoff.h"
#include "irc/IrcConnection.h"
#include "irc/NetworkSettings.h"
#include "platform/net/ManualResetEvent.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace orvex {

// The thread that does everything that blocks on the network. It sleeps
// until asked to connect, makes exactly one attempt per request, reads for as
// long as the connection lives and reports how the attempt ended; retrying is
// the UI's decision. Its events go through the connection's event window,
// which the owner points at the same hand-off (InitConnection).
class NetworkThread {
public:
    NetworkThread(IrcConnection& connection, NetworkSettings& settings, EventHandoff& handoff,
                  DataConnection& dataLink);
    // Ends the thread if it still runs (as RequestExit) and joins it.
    ~NetworkThread();
    NetworkThread(const NetworkThread&) = delete;
    NetworkThread& operator=(const NetworkThread&) = delete;

    // Registers the handler map and starts the thread; false if started before.
    bool Start();
    // One attempt; a request made while an attempt runs starts the next one
    // right after it.
    void RequestConnect() { connectRequest.Set(); }
    // Ends the connection of the attempt under way, which then reports
    // nothing; with no attempt under way it withdraws a connect request that
    // the thread has not taken yet.
    void RequestDisconnect();
    // Ends the thread: wakes it when waiting, ends its connection when reading,
    // and releases a hand-off it is blocked in. Send QUIT before, if wanted.
    void RequestExit();
    // True when the thread has ended (then it is joined) within the time.
    bool WaitForEnd(std::chrono::milliseconds timeout);

    ManualResetEvent connectRequest;
    // Set only while an attempt is under way: a Disconnect made while none
    // runs has no connection to end, and a flag left over from it would make
    // the next attempt drop its connection unreported.
    std::atomic<bool> disconnectRequested{false};
    std::atomic<bool> exitRequested{false};

private:
    // Takes a pending connect request and marks the attempt as under way;
    // false when the request was withdrawn meanwhile.
    bool TakeConnectRequest();
    // Ends the attempt's bookkeeping; true when the UI ended it.
    bool EndAttempt();
    void Run();
    void RunAttempt();
    void FinishAttempt();
    void SendConnectingText(const QString& server);

    IrcConnection& connection_;
    NetworkSettings& settings_;
    EventHandoff& handoff_;
    DataConnection& dataLink_;
    ManualResetEvent ended_;
    // Keeps "is an attempt under way" and disconnectRequested in step with the
    // UI's Disconnect, so that a Disconnect either ends the attempt or
    // withdraws the request, never neither.
    std::mutex attemptMutex_;
    bool attemptUnderWay_ = false;
    std::thread networkThreadHandle;
};

} // namespace orvex
