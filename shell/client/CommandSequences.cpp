// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that take several steps on the connection and the session:
// Quit, Connect, Disconnect, Close Current Tab, a nick chosen in
// Preferences, and the trust asked for a refused certificate.
#include "shell/client/ClientController.h"

#include "conversation/ChatLineFormat.h"
#include "events/ConnectionEvents.h"
#include "events/HandlerSupport.h"
#include "events/ReceivedMessage.h"
#include "events/SendQueueEvents.h"
#include "events/WireText.h"
#include "irc/MemberList.h"
#include "resources/TextId.h"
#include "settings/ClientSettings.h"
#include "shell/client/NetworkSide.h"

#include <algorithm>

namespace orvex {
namespace {

constexpr char kQuitMessage[] = "Orvex - bye bye!";

} // namespace

// The QUIT is written before the program ends, or the wait gives up after
// its limit; either way nothing is left running.
void ClientController::Quit(const QString& reason) {
    if (shutDown_ || quitting_)
        return;
    quitting_ = true;
    StopTimer(TimerId::Reconnect);
    const QByteArray message =
        reason.isEmpty() ? QByteArray(kQuitMessage) : ConvertToWire(*this, reason);
    Connection().SendQuit(Bytes(message));
    // Nothing more goes out while the QUIT is written: the wait runs the
    // event loop, and a line typed then would be shown as sent.
    session_.SetLink(LinkState::Offline);
    Connection().CloseWhenWritten(quitWaitLimit_);
    network_->dataLink.ReleaseDataConnection();
    host_.EndProgram();
}

void ClientController::Connect() {
    network_->dataLink.BringUpDataConnection(); // a missing link shows as a failed connect
    handle::StartAttempt(*this);
}

// One connection at a time for now: the one network that connects is the
// current one when marked, else the first marked.
void ClientController::ConnectAtStart() {
    ClientSettings& settings = Settings();
    if (!settings.CurrentNetwork().connectAtStart) {
        const auto& networks = settings.Networks;
        const auto marked =
            std::find_if(networks.begin(), networks.end(),
                         [](const Network& network) { return network.connectAtStart; });
        if (marked == networks.end())
            return;
        settings.ActiveNetwork = static_cast<std::uint32_t>(marked - networks.begin());
    }
    Connect();
}

// Another server is used from now on: this one hears our QUIT first, and
// its tabs stay to be read, left behind, so that nothing of them (a
// channel, a partner's name, a typed line) goes to the next one.
void ClientController::LeaveServer() {
    StopTimer(TimerId::Reconnect);
    const QString line = FormatSysLine(LoadText(TextId::Disconnected));
    if (session_.Link() != LinkState::Offline) {
        SayUnsentLines();
        Connection().SendQuit(Bytes(QByteArray(kQuitMessage)));
        // Offline before the wait for the QUIT, which runs the event loop.
        session_.SetLink(LinkState::Offline);
        Connection().CloseWhenWritten(quitWaitLimit_);
        SaveTrafficTotals();
        ShowInStatusTab(*this, line);
    }
    TabList& kept = session_.Tabs();
    for (std::uint32_t index = 1; index < kept.Count(); ++index) {
        if (!kept.At(index).leftBehind)
            kept.AppendLine(kept.NameAt(index), line);
    }
    kept.LeaveBehind();
}

// Typed lines still waiting for the server's allowance are shown as sent:
// a link the user ends takes them with it, and "System" says so.
void ClientController::SayUnsentLines() {
    if (const qsizetype unsent = Connection().WaitingTypedLines(); unsent > 0)
        handle::TypedLinesUnsent(*this, unsent);
}

void ClientController::Disconnect() {
    if (session_.Link() != LinkState::Offline) {
        SayUnsentLines();
        Connection().Close();
        SaveTrafficTotals();
        session_.SetLink(LinkState::Offline);
    }
    // A reconnect pending after a lost connection (the link already offline)
    // must not bring back what the user has just turned off.
    StopTimer(TimerId::Reconnect);
    ShowInStatusTab(*this, FormatSysLine(LoadText(TextId::Disconnected)));
}

// The certificate a server showed was refused. The user may trust exactly
// that one for the slot: the next attempt then connects with it, at once.
// While the question is open no retry runs against the same refusal.
void ClientController::OfferTrust(const ConnectionFailure& failure) {
    const bool retryPending = IsTimerActive(TimerId::Reconnect);
    StopTimer(TimerId::Reconnect);
    if (UserTrustsCertificate(failure))
        Connect();
    else if (retryPending)
        StartTimer(TimerId::Reconnect, TimerInterval(TimerId::Reconnect));
}

// The fingerprint is stored only for the server the question named: the
// user may have switched slots while the dialog was open.
bool ClientController::UserTrustsCertificate(const ConnectionFailure& failure) {
    const ConnectionParameters asked = Settings().CurrentConnectionParameters();
    return host_.AskToTrust(asked, failure) &&
           Settings().TrustCertificate(asked.server, static_cast<std::uint16_t>(asked.port),
                                       failure.fingerprint);
}

void ClientController::CloseShownTab() {
    const QString name = session_.Tabs().CurrentName();
    if (name.isEmpty() || name == StatusTabName)
        return;
    if (session_.IsConnected() && IsChannel(*this, name) && session_.Tabs().CanPart(name)) {
        // The tab goes when the server confirms the PART.
        Connection().SendPart(Bytes(ConvertToWire(*this, name)));
        return;
    }
    session_.Tabs().Close(name);
    session_.Tabs().SwitchTo(0);
}

void ClientController::FollowNickSetting(const QString& nickBefore) {
    ClientSettings& settings = Settings();
    if (!session_.IsConnected() || settings.Nick == nickBefore)
        return;
    // The nick in use changes when the server confirms it.
    const QString wanted = settings.Nick;
    settings.Nick = nickBefore;
    session_.Facts().requestedNick = wanted;
    Connection().SendNick(Bytes(ConvertToWire(*this, wanted)));
}

QStringList ClientController::NamesIn(const QString& channel) {
    QStringList names;
    for (const QByteArray& nick : Members().NicksIn(ConvertToWire(*this, channel)))
        names.append(ReceivedText(nick, Settings().CodePage()));
    return names;
}

} // namespace orvex
