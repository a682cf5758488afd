#include "shell/WelcomeReply.h"

#include "irc/IrcConnection.h"
#include "irc/IrcEvent.h"

#include <atomic>
#include <cstring>

namespace orvex {
namespace {

// Set by the network thread right before it hands the welcome reply over and
// taken by the UI thread while that hand-off is served; the hand-off is
// synchronous, so the flag always belongs to the event being handled. The
// program has one connection, so one flag serves it.
std::atomic<bool> welcomeSeen{false};

// Hands the reply over as the status text every unhandled reply becomes.
int WelcomeReply(const char* params, const MessagePrefix*, IrcConnection* connection) {
    const char* colon = params ? std::strchr(params, ':') : nullptr;
    if (colon == nullptr)
        return 0;
    IrcEvent event;
    event.type = IrcEventType::StatusText;
    event.params = colon + 1;
    welcomeSeen = true;
    if (!connection->SendEvent(event))
        welcomeSeen = false;
    return 0;
}

} // namespace

void WatchForWelcome(IrcConnection& connection) {
    connection.AddHandler("001", WelcomeReply);
}

bool TakeWelcomeSeen(const IrcEvent& event) {
    return event.type == IrcEventType::StatusText && welcomeSeen.exchange(false);
}

} // namespace orvex
