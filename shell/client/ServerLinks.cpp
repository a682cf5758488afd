// SPDX-License-Identifier: GPL-3.0-or-later
// Servers named on the command line or handed over by a later start: a
// connection to a server used for this run only, or, when already on it,
// the channels joined; and a channel's irc:// link in the chat.
#include "shell/client/ClientController.h"

#include "conversation/ChatLineFormat.h"
#include "conversation/Links.h"
#include "events/HandlerSupport.h"
#include "events/WireText.h"
#include "irc/IrcConnection.h"
#include "settings/ClientSettings.h"
#include "shell/client/CommandLine.h"

namespace orvex {
namespace {

bool SameServer(const ConnectionParameters& current, const CommandLineServer& server) {
    return current.server.compare(server.host, Qt::CaseInsensitive) == 0 &&
           static_cast<std::uint16_t>(current.port) == server.port && current.tls == server.tls;
}

} // namespace

void ClientController::OpenServerAddress(const QString& url) {
    const ParsedServer parsed = ParseServerUrl(url);
    if (!parsed.server) {
        ShowInStatusTab(*this, FormatSysLine(parsed.error));
        return;
    }
    OpenCommandLineServer(*parsed.server);
}

// The tabs open so far belong to the server of the current parameters, in
// use or not: another server gets none of them.
void ClientController::OpenCommandLineServer(const CommandLineServer& server) {
    const bool sameServer = SameServer(Settings().CurrentConnectionParameters(), server);
    if (sameServer && session_.Link() != LinkState::Offline) {
        JoinChannels(server.channels);
        return;
    }
    if (!sameServer)
        LeaveServer();
    Settings().UseSessionServer({server.host, server.port, server.tls, server.nick});
    JoinChannels(server.channels);
    Connect();
}

// A channel tab made before the connection is joined by the welcome, as the
// open tabs are after a reconnect; while connected, the server's answer to
// the JOIN makes it.
void ClientController::JoinChannels(const QStringList& channels) {
    for (const QString& channel : channels) {
        session_.Tabs().TakeOver(channel);
        if (session_.Tabs().Find(channel) >= 0)
            session_.Tabs().Activate(channel);
        else if (session_.IsConnected())
            Connection().SendJoin(Bytes(ConvertToWire(*this, channel)));
        else
            session_.Tabs().Open(channel);
    }
}

bool ClientController::JoinLinkedChannel(const QUrl& url) {
    const QString channel = ChannelOnServer(url, Settings().CurrentConnectionParameters(),
                                            session_.Facts().server.channelTypes);
    if (channel.isEmpty() || !session_.IsConnected())
        return false;
    JoinChannels({channel});
    return true;
}

} // namespace orvex
