// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the window that show a dialog or work on the window
// itself, and the questions the controller asks through it.
#include "shell/ClientWindow.h"

#include "conversation/TabList.h"
#include "irc/ConnectionFailure.h"
#include "settings/ClientSettings.h"
#include "settings/dialogs/SendLinesDialog.h"
#include "settings/dialogs/TrustCertificateDialog.h"
#include "settings/dialogs/UsersListDialog.h"
#include "settings/preferences/PreferencesDialog.h"
#include "shell/ChannelListWindow.h"
#include "shell/HelpFile.h"
#include "shell/KeepingInput.h"
#include "shell/input/ConnectCommands.h"
#include "shell/input/InputLine.h"

#include <QDesktopServices>
#include <QLineEdit>
#include <QUrl>

namespace orvex {

// Most commands here build a dialog for one call, run it on this window and pass on what follows
// through the controller or as a text command. The channel list differs: its window is made once
// and kept, and listingSeen_ is shared by ChannelListCommand and FollowChannelListing, so that a
// listing already dealt with does not bring the window up again.
void ClientWindow::PreferencesCommand() {
    // Taken before the dialog runs, because FollowNickSetting needs the nick as it stood before
    // any change made there.
    const QString nickBefore = Settings().Nick;
    PreferencesDialog dialog(Settings(), metrics_.kind, this);
    dialog.exec();
    controller_->ShowStoreNotices();
    ApplyChatSettings();
    controller_->FollowNickSetting(nickBefore);
}

void ClientWindow::UsersListCommand() {
    const QString channel = Session().Tabs().CurrentName();
    if (channel == StatusTabName)
        return;
    UsersListDialog dialog(controller_->NamesIn(channel), inputLine_, metrics_.kind, this);
    dialog.exec();
}

void ClientWindow::SelectMacrosCommand() {
    macroDialog_.SetInputLine(inputLine_);
    macroDialog_.Exec(this, metrics_.kind);
}

void ClientWindow::AddToMacrosCommand() {
    const QString text = MacroTextOf(*inputLine_);
    if (!text.isEmpty())
        macroDialog_.AddMacro(text);
}

void ClientWindow::QuickHelpCommand() {
    const QString path = HelpFilePath(QString::fromLatin1(
        metrics_.kind == DeviceKind::Desktop ? DesktopHelpFileName : HelpFileName));
    // The path is empty when the page is not found, and then nothing is opened.
    if (!path.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void ClientWindow::ChannelListCommand() {
    if (channelList_ == nullptr) {
        channelList_ = new ChannelListWindow(
            Session().Listing(),
            {[this] {
                 // The listing is begun before /list goes out, so that it has started by the time
                 // replies come.
                 Session().Listing().Begin();
                 RunTextCommandKeepingInput(*this, QStringLiteral("/list"));
             },
             [this] { return Session().IsConnected(); },
             [this](const QString& channel) {
                 RunTextCommandKeepingInput(*this, QStringLiteral("/join ") + channel);
             }},
            this);
    }
    const ChannelListing& listing = Session().Listing();
    // The command asks for a list by itself only while connected, with the listing complete and
    // its generation still 0. At generation 1, say, it sends nothing and just opens the window.
    if (Session().IsConnected() && listing.Complete() && listing.Generation() == 0) {
        Session().Listing().Begin();
        RunTextCommandKeepingInput(*this, QStringLiteral("/list"));
    }
    // Read after the Begin() above, so that a generation changed there already counts as seen.
    listingSeen_ = listing.Generation();
    channelList_->Open();
}

void ClientWindow::FollowChannelListing() {
    if (destroyed_ || Session().Listing().Generation() == listingSeen_)
        return;
    // Noted before the window opens: going from 1 to 2 opens it once, and further calls at 2
    // return above, even when the user has closed it since.
    listingSeen_ = Session().Listing().Generation();
    if (channelList_ == nullptr || !channelList_->isVisible())
        ChannelListCommand();
}

void ClientWindow::ToggleAutoScroll() {
    autoScroll_ = !autoScroll_;
    tabs_.RefreshMenuState();
}

void ClientWindow::RunConnectCommands(const QStringList& commands) {
    // Without the qualifier the name would find this member, not the free function.
    orvex::RunConnectCommands(Controller(), commands);
}

bool ClientWindow::ConfirmSendLines(qsizetype lines, const QString& target) {
    return AskToSendLines(lines, target, metrics_.kind, this);
}

// A certificate trusted before for that server is named beside the new one:
// the change may be an attack, or the operators' renewal.
bool ClientWindow::AskToTrust(const ConnectionParameters& asked, const ConnectionFailure& failure) {
    const UntrustedCertificate certificate{asked.server, failure.certificateProblems,
                                           failure.fingerprint, asked.trustedFingerprint};
    return AskToTrustCertificate(certificate, metrics_.kind, this);
}

} // namespace orvex
