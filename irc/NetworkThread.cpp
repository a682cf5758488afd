#include "irc/NetworkThread.h"

#include "irc/CommandHandlers.h"
#include "irc/TrafficCounters.h"
#include "platform/net/Tick.h"
#include "platform/text/CodePage.h"
#include "resources/TextFormat.h"

namespace orvex {
namespace {

constexpr int kConnectingText = 40048; // "* Connecting to %s ..."

} // namespace

NetworkThread::NetworkThread(IrcConnection& connection, NetworkSettings& settings,
                             EventHandoff& handoff, DataConnection& dataLink)
    : connection_(connection), settings_(settings), handoff_(handoff), dataLink_(dataLink) {}

NetworkThread::~NetworkThread() {
    if (networkThreadHandle.joinable()) {
        RequestExit();
        networkThreadHandle.join();
    }
}

bool NetworkThread::Start() {
    if (networkThreadHandle.joinable() || ended_.IsSet())
        return false;
    RegisterCommandHandlers(connection_);
    networkThreadHandle = std::thread([this] { Run(); });
    return true;
}

void NetworkThread::RequestDisconnect() {
    {
        const std::lock_guard lock(attemptMutex_);
        if (attemptUnderWay_)
            disconnectRequested = true;
        else
            connectRequest.Reset();
    }
    connection_.Disconnect();
}

bool NetworkThread::TakeConnectRequest() {
    const std::lock_guard lock(attemptMutex_);
    if (!connectRequest.IsSet())
        return false;
    connectRequest.Reset();
    attemptUnderWay_ = true;
    return true;
}

bool NetworkThread::EndAttempt() {
    const std::lock_guard lock(attemptMutex_);
    attemptUnderWay_ = false;
    return disconnectRequested.exchange(false);
}

void NetworkThread::RequestExit() {
    // The flag goes first: an attempt that connects after this Disconnect
    // sees it and drops its new connection at once.
    exitRequested = true;
    handoff_.Cancel();
    connection_.Disconnect();
    connectRequest.Set();
}

bool NetworkThread::WaitForEnd(std::chrono::milliseconds timeout) {
    if (!networkThreadHandle.joinable())
        return true;
    if (!ended_.WaitFor(timeout))
        return false;
    networkThreadHandle.join();
    return true;
}

void NetworkThread::Run() {
    for (;;) {
        connectRequest.Wait();
        if (!TakeConnectRequest() && !exitRequested)
            continue;
        if (exitRequested)
            break;
        RunAttempt();
        if (exitRequested)
            break;
        FinishAttempt();
    }
    ended_.Set();
}

void NetworkThread::RunAttempt() {
    const ConnectionParameters parameters = settings_.CurrentConnectionParameters();
    SendConnectingText(parameters.server);
    dataLink_.BringUpDataConnection(); // a missing link shows as a failed connect
    connection_.ClearMembers();
    // Converted whole: a UTF-8 setting may need more than two bytes a character.
    const auto bytes = [&](const QString& text) {
        return WideToBytes(text, parameters.codePage).toStdString();
    };
    const std::string host = bytes(parameters.server);
    const int result =
        connection_.Connect(host, parameters.port, bytes(parameters.nick), bytes(parameters.user),
                            bytes(parameters.fullName), bytes(parameters.password));
    // A request made while the connect was under way has already found the
    // socket gone or not yet there; honour it here instead of reading on.
    if (result == 0 && !exitRequested && !disconnectRequested) {
        lastActivityTick = TickCount();
        connection_.ReadLoop();
    }
    settings_.SaveTrafficTotals(totalSent, totalReceived);
}

void NetworkThread::FinishAttempt() {
    connection_.Disconnect();
    if (EndAttempt())
        return;
    IrcEvent ended;
    ended.type = IrcEventType::ConnectionEnded;
    connection_.SendEvent(ended);
}

void NetworkThread::SendConnectingText(const QString& server) {
    IrcEvent connecting;
    connecting.type = IrcEventType::StatusText;
    connecting.text = TextWith(kConnectingText, {server});
    connection_.SendEvent(connecting);
}

} // namespace orvex
