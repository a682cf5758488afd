#include "events/ConnectionEvents.h"

#include "conversation/ChatLineFormat.h"
#include "conversation/TabSet.h"
#include "events/ClientContext.h"
#include "events/HandlerSupport.h"
#include "events/WireText.h"
#include "irc/IrcConnection.h"
#include "irc/IrcEvent.h"
#include "platform/text/CodePage.h"
#include "settings/ClientSettings.h"

namespace orvex::handle {
namespace {

constexpr int kGivenUpText = 40046;
constexpr int kConnectedText = 40047;
constexpr std::uint32_t kAutomaticAttempts = 5;
constexpr int kReconnectDelayMs = 6000;
constexpr int kKeepAlivePeriodMs = 60000;

} // namespace

void ConnectionEnded(ClientContext& context, IrcEvent&) {
    ConnectionFlags& flags = context.Flags();
    // Every attempt has one of the flags set until it ends; with neither, the
    // user disconnected while this ending was on its way, and a retry would
    // connect against the user's wish.
    if (!flags.isConnected && !flags.isConnecting)
        return;
    flags.isConnected = false;
    flags.isConnecting = false;
    context.StopTimer(ClientTimer::KeepAlive);
    flags.failedAttempts += 1;
    if (flags.failedAttempts < kAutomaticAttempts)
        context.StartTimer(ClientTimer::Reconnect, kReconnectDelayMs);
    else
        ShowInStatusTab(context, FormatSysLine(TextWith(kGivenUpText, {})));
}

void ThreadStopping(ClientContext& context, IrcEvent&) {
    context.Flags().isConnected = false;
    context.Flags().isConnecting = false;
    context.Tabs().RefreshMenuState();
}

void Connected(ClientContext& context, IrcEvent&) {
    // A Disconnect made while the attempt was under way has dropped the
    // connection already, and the network side reports nothing more; taking
    // the event then would leave the client showing a connection it has not.
    if (!context.Connection().IsConnected())
        return;
    context.Flags().isConnected = true;
    context.Flags().isConnecting = false;
    ShowInStatusTab(
        context, FormatSysLine(TextWith(
                     kConnectedText, {context.Settings().CurrentConnectionParameters().server})));
    context.Beep();
    context.Tabs().RefreshMenuState();
    context.StartTimer(ClientTimer::KeepAlive, kKeepAlivePeriodMs);
}

void StatusText(ClientContext& context, IrcEvent& event) {
    if (!event.text.isEmpty()) {
        ShowInStatusTab(context, FormatSysLine(event.text));
    } else if (event.params != nullptr) {
        ShowInStatusTab(context,
                        FormatSysLine(BytesToWide(event.params, context.Settings().CodePage)));
    }
}

void Welcome(ClientContext& context, IrcEvent& event) {
    StatusText(context, event);
    IrcConnection& connection = context.Connection();
    context.Tabs().RejoinChannels(
        [&connection](const QByteArray& channel) { connection.SendJoin(Bytes(channel)); },
        context.Settings().CodePage);
}

} // namespace orvex::handle
