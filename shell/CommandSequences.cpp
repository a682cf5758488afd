// The commands that take several steps: Quit, Connect, Disconnect, Close
// Current Tab and Quick Help.
#include "shell/ClientWindow.h"

#include "conversation/ChatLineFormat.h"
#include "events/HandlerSupport.h"
#include "events/WireText.h"
#include "resources/TextId.h"
#include "settings/dialogs/UsersListDialog.h"
#include "settings/preferences/PreferencesDialog.h"
#include "shell/HelpFile.h"
#include "shell/NetworkSide.h"
#include "shell/input/InputLine.h"

#include <QDesktopServices>
#include <QUrl>

namespace orvex {
namespace {

constexpr char kQuitMessage[] = "Orvex - bye bye!";

} // namespace

void ClientWindow::QuitSequence() {
    if (destroyed_)
        return;
    network_->thread.exitRequested = true;
    Connection().SendQuit(kQuitMessage);
    EndNetworkThread();
    network_->dataLink.ReleaseDataConnection();
    DestroyWindow();
}

void ClientWindow::EndNetworkThread() {
    if (!networkThreadStarted_ || networkThreadEnded_)
        return;
    // Releases a hand-off the thread may be blocked in, so that the wait
    // below never waits for this thread's own event loop.
    network_->thread.RequestExit();
    networkThreadEnded_ = network_->thread.WaitForEnd(quitWaitLimit_);
    if (!networkThreadEnded_) {
        // A thread stuck in the system (a name look-up, say) is not killed:
        // it keeps its objects and ends with the process.
        [[maybe_unused]] NetworkSide* left = ownedNetwork_.release();
    }
    networkThreadStarted_ = false;
}

void ClientWindow::ConnectCommand() {
    flags.isConnecting = true;
    network_->thread.RequestConnect();
    tabs.RefreshMenuState();
}

void ClientWindow::DisconnectSequence() {
    if (flags.isConnected || flags.isConnecting) {
        network_->thread.RequestDisconnect();
        flags.isConnected = false;
        flags.isConnecting = false;
    }
    // A reconnect pending after a lost connection (both flags already clear)
    // must not bring back what the user has just turned off.
    StopTimer(TimerId::Reconnect);
    tabs.RefreshMenuState();
    ShowInStatusTab(*this, FormatSysLine(LoadText(TextId::Disconnected)));
}

void ClientWindow::CloseTabSequence() {
    const QString name = tabs.CurrentTabName();
    if (name.isEmpty() || name == StatusTabName)
        return;
    if (flags.isConnected && name.startsWith(u'#') && !tabs.IsTabKicked(name)) {
        // The tab goes when the server confirms the PART.
        Connection().SendPart(Bytes(ConvertToWire(*this, name)));
        return;
    }
    tabs.CloseTab(name);
    tabs.SwitchToTab(0);
}

void ClientWindow::PreferencesSequence() {
    ClientSettings& settings = Settings();
    const QString nickBefore = settings.Nick;
    PreferencesDialog dialog(settings, metrics_.kind, this);
    dialog.exec();
    if (flags.isConnected && settings.Nick != nickBefore) {
        // The nick in use changes when the server confirms it.
        const QString wanted = settings.Nick;
        {
            const auto lock = settings.LockConnectionFields();
            settings.Nick = nickBefore;
        }
        Connection().SendNick(Bytes(ConvertToWire(*this, wanted)));
    }
    Connection().SetCodePage(settings.CodePage);
}

void ClientWindow::UsersListCommand() {
    const QString channel = tabs.CurrentTabName();
    if (channel == StatusTabName)
        return;
    QStringList names;
    Connection().NicksInChannel(Bytes(ConvertToWire(*this, channel)), names, Settings().CodePage);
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
