// SPDX-License-Identifier: GPL-3.0-or-later
// Servers named on the command line or handed over by a later start: a
// connection to a server used for this run only, or, when already on it,
// the channels joined.
#include "shell/ClientWindow.h"

#include "conversation/ChatLineFormat.h"
#include "events/HandlerSupport.h"
#include "events/WireText.h"
#include "irc/IrcConnection.h"
#include "settings/ClientSettings.h"
#include "shell/CommandLine.h"

namespace orvex {
namespace {

bool SameServer(const ConnectionParameters& current, const CommandLineServer& server) {
    return current.server.compare(server.host, Qt::CaseInsensitive) == 0 &&
           static_cast<std::uint16_t>(current.port) == server.port && current.tls == server.tls;
}

} // namespace

void ClientWindow::OpenServerAddress(const QString& url) {
    const ParsedServer parsed = ParseServerUrl(url);
    if (!parsed.server) {
        ShowInStatusTab(*this, FormatSysLine(parsed.error));
        return;
    }
    OpenCommandLineServer(*parsed.server);
}

// The tabs open so far belong to the server of the current parameters, in
// use or not: another server gets none of them.
void ClientWindow::OpenCommandLineServer(const CommandLineServer& server) {
    const bool sameServer = SameServer(Settings().CurrentConnectionParameters(), server);
    if (sameServer && session.Link() != LinkState::Offline) {
        JoinChannels(server.channels);
        return;
    }
    if (!sameServer)
        LeaveServer();
    Settings().UseSessionServer({server.host, server.port, server.tls, server.nick});
    JoinChannels(server.channels);
    BeginAttempt();
}

// A channel tab made before the connection is joined by the welcome, as the
// open tabs are after a reconnect; while connected, the server's answer to
// the JOIN makes it.
void ClientWindow::JoinChannels(const QStringList& channels) {
    for (const QString& channel : channels) {
        session.Tabs().TakeOver(channel);
        if (session.Tabs().Find(channel) >= 0)
            session.Tabs().Activate(channel);
        else if (session.IsConnected())
            Connection().SendJoin(Bytes(ConvertToWire(*this, channel)));
        else
            session.Tabs().Open(channel);
    }
}

} // namespace orvex
