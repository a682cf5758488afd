// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversation/views/TabSet.h"
#include "resources/CommandId.h"
#include "settings/dialogs/MacroListDialog.h"
#include "shell/client/ClientController.h"
#include "shell/ClientServices.h"
#include "shell/DisplayMetrics.h"
#include "shell/TabHost.h"
#include "shell/WidthRule.h"

#include <QFont>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QLineEdit;

namespace orvex {

class CommandActions;
class ChannelListWindow;
class DesktopFrame;
class MobileFrame;

// The one top-level window: the tab strip on top, the shown tab's chat view
// in the middle, the input line at the bottom, the soft keys below. It shows
// the client its controller keeps (the session, the network side, the
// timers) and runs the commands of its menus, soft keys and keys.
class ClientWindow : public QWidget, private ClientHost {
    Q_OBJECT

public:
    // The layout of `kind`; null services mean the platform's own. The
    // desktop and the Mobile layout share one window, its tabs and actions.
    explicit ClientWindow(DeviceKind kind, ClientServices services = {});
    ~ClientWindow() override;
    ClientWindow(const ClientWindow&) = delete;
    ClientWindow& operator=(const ClientWindow&) = delete;

    // Builds the window's contents, loads the settings and wires the
    // connection. False when the soft-key bar cannot be made; the window is
    // then unusable.
    bool Create();
    // Runs a command whatever its action shows, as a command number the
    // platform sent would: the programmatic way in (a termination signal, a
    // test). Commands the window has no action for do nothing.
    void RunCommand(CommandId command);
    // A command as the user chooses it: its action is triggered, which does
    // nothing while the action is grayed.
    void Choose(CommandId command);
    // The one action of each command, which every menu, soft-key pop-up,
    // context menu and key of the window shows or triggers.
    const CommandActions& Actions() const { return *actions_; }
    // The action the key hook triggers for a key; null for other keys.
    QAction* ActionForKey(int key, Qt::KeyboardModifiers modifiers) const;
    // Brings every action's enabled (and shown) state up to date.
    void RefreshCommandStates();
    // Runs the end of the window (totals saved, tabs gone, connection
    // closed) once; later calls do nothing.
    void DestroyWindow();
    bool IsDestroyed() const { return destroyed_; }
    const DisplayMetrics& Metrics() const { return metrics_; }
    // The menu bar, topic line and nick list of the desktop layout; null in
    // the handheld layouts.
    DesktopFrame* Desktop() const { return desktop_.get(); }
    // The touch layout's pages; null in the handheld layouts.
    MobileFrame* Mobile() const { return mobile_.get(); }
    // From now on the window shows the Mobile layout while it is narrower
    // than WidthRule::kMobileWidth and the desktop's again once it is wider
    // (with a margin); before Create, for a window of the desktop kind.
    void FollowWidth() { widthRule_.FollowWidth(); }
    bool MobileShown() const { return mobile_ != nullptr && widthRule_.Mobile(); }
    // The desktop's title, topic line and nick list (or the Mobile pages)
    // follow the shown tab and what the network side knows of it; nothing
    // in the handheld layouts.
    void RefreshDesktop();

    // The client the window shows, and what the views read of it.
    ClientController& Controller() { return *controller_; }
    ClientSession& Session() { return controller_->Session(); }
    ClientSettings& Settings() { return controller_->Settings(); }
    IrcConnection& Connection() { return controller_->Connection(); }
    MemberList& Members() { return controller_->Members(); }

    TabSet& Tabs() { return tabs_; }
    QLineEdit* InputLine() const { return inputLine_; }
    MacroListDialog& Macros() { return macroDialog_; }
    bool AutoScroll() const { return autoScroll_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    friend struct CommandTable;

    // ClientHost
    void Beep() override;
    void PlayNewMessageSound() override;
    bool IsInBackground() const override { return !isActiveWindow(); }
    void ShowNotice(const QString& tab, const QString& text) override;
    bool ConfirmSendLines(qsizetype lines, const QString& target) override;
    bool AskToTrust(const ConnectionParameters& asked, const ConnectionFailure& failure) override;
    void RunConnectCommands(const QStringList& commands) override;
    void DeferredScroll() override;
    void StepDone() override { FollowEachStep(); }
    void EndProgram() override;

    bool CreateSoftKeys();
    bool CreateDesktopFrame();
    void CreateCommandActions();
    void BindCommands();
    void FollowInputLine();
    void CreateInputLine();
    void CreateStatusTab();
    void FollowSession();
    void FollowEachStep();
    void FollowKeepAwake();
    // The chat options of the settings, taken by the tabs and the line formats.
    void ApplyChatSettings();
    // Brings the window to the front on the tab a notice named.
    void ShowNotifiedTab(const QString& tab);

    void LayOut(int width, int height);
    // The desktop or the Mobile layout's parts, as the width rule says; a
    // window narrowed from the desktop goes on showing the chat it showed.
    void ShowChosenLayout(bool fromDesktop);
    void HandleFocus();
    bool TranslateAccelerator(int key, Qt::KeyboardModifiers modifiers);
    void GrayCommand(CommandId command, bool grayed);
    void OpenChatViewMenu(QPoint globalPos);
    // Joins the channel of an irc:// link to the server in use; any other
    // link of the schemes the chat makes goes to the desktop.
    void OpenChatLink(const QUrl& url);

    // The commands that show a dialog or work on the window itself.
    void PreferencesCommand();
    void UsersListCommand();
    void AddToMacrosCommand();
    void SelectMacrosCommand();
    void QuickHelpCommand();
    // Shows the channel list, asking the server for it when none was listed.
    void ChannelListCommand();
    // A listing begun (by /list too) shows the channel list window.
    void FollowChannelListing();
    void ToggleAutoScroll();

    DisplayMetrics metrics_;
    CommandActions* actions_; // owned by the window as its child
    // The link the chat view's menu was opened on, while it is open.
    QUrl menuLink_;
    std::unique_ptr<ClientController> controller_;
    TabHost tabHost_{*this};
    TabSet tabs_;
    std::unique_ptr<DesktopFrame> desktop_;
    std::unique_ptr<MobileFrame> mobile_;
    WidthRule widthRule_;
    std::unique_ptr<SoundPlayer> sound_;
    std::unique_ptr<KeepAwake> keepAwake_;
    std::unique_ptr<Notifier> notifier_;
    std::function<void(const QUrl&)> openLink_;
    QLineEdit* inputLine_ = nullptr; // owned by the window as its child
    QFont inputFont_;
    MacroListDialog macroDialog_;
    bool autoScroll_ = true;
    ChannelListWindow* channelList_ = nullptr; // owned by the window, made when first shown
    std::uint64_t listingSeen_ = 0;            // the listing's generation it followed
    bool destroyed_ = false;
    bool translatingKey_ = false;
    std::uint64_t soundBatch_ = 0; // the batch that last rang
};

} // namespace orvex
