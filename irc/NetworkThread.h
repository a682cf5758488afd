#pragma once

#include "irc/DataConnection.h"
#include "irc/EventHandoff.h"
#include "irc/IrcConnection.h"
#include "irc/NetworkSettings.h"
#include "platform/net/ManualResetEvent.h"

#include <atomic>
#include <chrono>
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
    // Ends the connection; the thread reports nothing for it.
    void RequestDisconnect();
    // Ends the thread: wakes it when waiting, ends its connection when reading,
    // and releases a hand-off it is blocked in. Send QUIT before, if wanted.
    void RequestExit();
    // True when the thread has ended (then it is joined) within the time.
    bool WaitForEnd(std::chrono::milliseconds timeout);

    ManualResetEvent connectRequest;
    std::atomic<bool> disconnectRequested{false};
    std::atomic<bool> exitRequested{false};

private:
    void Run();
    void RunAttempt();
    void FinishAttempt();
    void SendConnectingText(const QString& server);

    IrcConnection& connection_;
    NetworkSettings& settings_;
    EventHandoff& handoff_;
    DataConnection& dataLink_;
    ManualResetEvent ended_;
    std::thread networkThreadHandle;
};

} // namespace orvex
