// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that take several steps: Quit, Connect, Disconnect, Close
// Current Tab and Quick Help.
#include "shell/ClientWindow.h"

#include "conversation/ChatLineFormat.h"
#include "events/ConnectionEvents.h"
#include "events/HandlerSupport.h"
#include "events/ReceivedMessage.h"
#include "events/SendQueueEvents.h"
#include "events/WireText.h"
#include "irc/MemberList.h"
#include "resources/TextId.h"
#include "settings/dialogs/SendLinesDialog.h"
#include "settings/dialogs/TrustCertificateDialog.h"
#include "settings/dialogs/UsersListDialog.h"
#include "settings/preferences/PreferencesDialog.h"
#include "shell/HelpFile.h"
#include "shell/NetworkSide.h"
#include "shell/input/InputLine.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

namespace orvex {
namespace {

constexpr char kQuitMessage[] = "Orvex - bye bye!";

} // namespace

// The QUIT is written before the program ends, or the wait gives up after
// its limit; either way nothing is left running.
void ClientWindow::QuitSequence(const QString& reason) {
    if (destroyed_ || quitting_)
        return;
    quitting_ = true;
    StopTimer(TimerId::Reconnect);
    const QByteArray message =
        reason.isEmpty() ? QByteArray(kQuitMessage) : ConvertToWire(*this, reason);
    Connection().SendQuit(Bytes(message));
    // Nothing more goes out while the QUIT is written: the wait runs the
    // event loop, and a line typed then would be shown as sent.
    session.SetLink(LinkState::Offline);
    Connection().CloseWhenWritten(quitWaitLimit_);
    network_->dataLink.ReleaseDataConnection();
    DestroyWindow();
    // Only a quit ends the event loop. A window destroyed by its owner, after
    // the loop or in a test, must leave the loops that still run alone: an
    // exit without a running loop holds back every later nested one (menus,
    // dialogs) in the thread.
    QCoreApplication::exit(0);
}

void ClientWindow::BeginAttempt() {
    network_->dataLink.BringUpDataConnection(); // a missing link shows as a failed connect
    handle::StartAttempt(*this);
}

// Another server is used from now on: this one hears our QUIT first, and
// its tabs stay to be read, left behind, so that nothing of them (a
// channel, a partner's name, a typed line) goes to the next one.
void ClientWindow::LeaveServer() {
    StopTimer(TimerId::Reconnect);
    const QString line = FormatSysLine(LoadText(TextId::Disconnected));
    if (session.Link() != LinkState::Offline) {
        SayUnsentLines();
        Connection().SendQuit(Bytes(QByteArray(kQuitMessage)));
        // Offline before the wait for the QUIT, which runs the event loop.
        session.SetLink(LinkState::Offline);
        Connection().CloseWhenWritten(quitWaitLimit_);
        SaveTrafficTotals();
        ShowInStatusTab(*this, line);
    }
    TabList& kept = session.Tabs();
    for (std::uint32_t index = 1; index < kept.Count(); ++index) {
        if (!kept.At(index).leftBehind)
            kept.AppendLine(kept.NameAt(index), line);
    }
    kept.LeaveBehind();
}

// Typed lines still waiting for the server's allowance are shown as sent:
// a link the user ends takes them with it, and "System" says so.
void ClientWindow::SayUnsentLines() {
    if (const qsizetype unsent = Connection().WaitingTypedLines(); unsent > 0)
        handle::TypedLinesUnsent(*this, unsent);
}

void ClientWindow::DisconnectSequence() {
    if (session.Link() != LinkState::Offline) {
        SayUnsentLines();
        Connection().Close();
        SaveTrafficTotals();
        session.SetLink(LinkState::Offline);
    }
    // A reconnect pending after a lost connection (the link already offline)
    // must not bring back what the user has just turned off.
    StopTimer(TimerId::Reconnect);
    ShowInStatusTab(*this, FormatSysLine(LoadText(TextId::Disconnected)));
}

// The certificate a server showed was refused. The user may trust exactly
// that one for the slot: the next attempt then connects with it, at once.
// While the question is open no retry runs against the same refusal.
void ClientWindow::OfferTrust(const ConnectionFailure& failure) {
    const bool retryPending = IsTimerActive(TimerId::Reconnect);
    StopTimer(TimerId::Reconnect);
    if (UserTrustsCertificate(failure))
        BeginAttempt();
    else if (retryPending)
        StartTimer(TimerId::Reconnect, TimerInterval(TimerId::Reconnect));
}

// The fingerprint is stored only for the server the question named: the
// user may have switched slots while the dialog was open. A certificate
// trusted before for that server is named beside the new one: the change
// may be an attack, or the operators' renewal.
bool ClientWindow::UserTrustsCertificate(const ConnectionFailure& failure) {
    const ConnectionParameters asked = Settings().CurrentConnectionParameters();
    const UntrustedCertificate certificate{asked.server, failure.certificateProblems,
                                           failure.fingerprint, asked.trustedFingerprint};
    return AskToTrustCertificate(certificate, metrics_.kind, this) &&
           Settings().TrustCertificate(asked.server, static_cast<std::uint16_t>(asked.port),
                                       failure.fingerprint);
}

bool ClientWindow::ConfirmSendLines(qsizetype lines, const QString& target) {
    return AskToSendLines(lines, target, metrics_.kind, this);
}

void ClientWindow::CloseTabSequence() {
    const QString name = session.Tabs().CurrentName();
    if (name.isEmpty() || name == StatusTabName)
        return;
    if (session.IsConnected() && IsChannel(*this, name) && session.Tabs().CanPart(name)) {
        // The tab goes when the server confirms the PART.
        Connection().SendPart(Bytes(ConvertToWire(*this, name)));
        return;
    }
    session.Tabs().Close(name);
    session.Tabs().SwitchTo(0);
}

void ClientWindow::PreferencesSequence() {
    ClientSettings& settings = Settings();
    const QString nickBefore = settings.Nick;
    PreferencesDialog dialog(settings, metrics_.kind, this);
    dialog.exec();
    ShowSecretStoreNotice();
    ApplyChatSettings();
    if (session.IsConnected() && settings.Nick != nickBefore) {
        // The nick in use changes when the server confirms it.
        const QString wanted = settings.Nick;
        settings.Nick = nickBefore;
        session.Facts().requestedNick = wanted;
        Connection().SendNick(Bytes(ConvertToWire(*this, wanted)));
    }
}

void ClientWindow::UsersListCommand() {
    const QString channel = session.Tabs().CurrentName();
    if (channel == StatusTabName)
        return;
    QStringList names;
    for (const QByteArray& nick : Members().NicksIn(ConvertToWire(*this, channel)))
        names.append(ReceivedText(nick, Settings().CodePage));
    UsersListDialog dialog(names, inputLine, metrics_.kind, this);
    dialog.exec();
}

void ClientWindow::SelectMacrosCommand() {
    macroDialog.SetInputLine(inputLine);
    macroDialog.Exec(this, metrics_.kind);
}

void ClientWindow::AddToMacrosCommand() {
    const QString text = MacroTextOf(*inputLine);
    if (!text.isEmpty())
        macroDialog.AddMacro(text);
}

void ClientWindow::QuickHelpSequence() {
    const QString path = HelpFilePath();
    if (!path.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace orvex
