// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversation/ChatLog.h"
#include "conversation/views/TabSet.h"
#include "events/ClientContext.h"
#include "resources/CommandId.h"
#include "resources/TextId.h"
#include "resources/TimerId.h"
#include "settings/dialogs/MacroListDialog.h"
#include "shell/ClientServices.h"
#include "shell/DisplayMetrics.h"
#include "shell/TabHost.h"

#include <QFont>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <array>
#include <memory>
#include <utility>

class QAction;
class QLineEdit;

namespace orvex {

class CommandActions;
struct CommandLineServer;
struct ConnectionFailure;
struct NetworkSide;
class DesktopFrame;

// The one top-level window: the tab strip on top, the shown tab's chat view
// in the middle, the input line at the bottom, the soft keys below. It owns
// everything the program keeps for its whole run and is the context of the
// event handlers and the input line.
class ClientWindow : public QWidget, public ClientContext {
    Q_OBJECT

public:
    // The layout of `kind`; null services mean the platform's own.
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
    // What timer `timer` does when it fires, at once; unknown numbers do
    // nothing. Each timer's timeout runs its slot itself.
    void RunTimer(TimerId timer);
    // Runs the end of the window (totals saved, tabs gone, connection
    // closed) once; later calls do nothing.
    void DestroyWindow();
    bool IsDestroyed() const { return destroyed_; }
    const DisplayMetrics& Metrics() const { return metrics_; }
    // The menu bar, topic line and nick list of the desktop layout; null in
    // the handheld layouts.
    DesktopFrame* Desktop() const { return desktop_.get(); }
    // The desktop's title, topic line and nick list follow the shown tab and
    // what the network side knows of it; nothing in the handheld layouts.
    void RefreshDesktop();

    // Connects to a server of the command line, used for this run only and
    // never stored; when already connected there, joins its channels.
    void OpenCommandLineServer(const CommandLineServer& server);
    // The same for an address a later start handed over; a bad one is
    // reported in "System".
    void OpenServerAddress(const QString& url);

    // Appends a line shown in `tab` to its log while chat logs are on.
    void LogLine(const QString& tab, const QString& fragment);

    bool IsTimerActive(TimerId timer) const;
    int TimerInterval(TimerId timer) const;

    // ClientContext
    IrcConnection& Connection() override;
    MemberList& Members() override;
    ClientSettings& Settings() override;
    ClientSession& Session() override { return session; }
    void StartTimer(TimerId timer, int periodMs) override;
    void StopTimer(TimerId timer) override;
    void Beep() override;
    void PlayNewMessageSound() override;
    void NotifyUser(const QString& tab, const QString& text, NotifyKind kind) override;
    void SaveSettings() override;
    void Quit(const QString& reason) override { QuitSequence(reason); }
    void CloseShownTab() override { RunCommand(CommandId::CloseCurrentTab); }
    bool ConfirmSendLines(qsizetype lines, const QString& target) override;

    // Fields other parts of the program reach into.
    ClientSession session;
    TabHost tabHost{*this};
    TabSet tabs{tabHost, session.Tabs()};
    QFont inputFont;
    bool autoScroll = true;
    QLineEdit* inputLine = nullptr;
    MacroListDialog macroDialog;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    friend struct CommandTable;
    friend struct TimerTable;

    void LoadTrafficTotals();
    void SaveTrafficTotals();
    bool CreateSoftKeys();
    bool CreateDesktopFrame();
    void CreateCommandActions();
    void BindCommands();
    void FollowInputLine();
    void CreateInputLine();
    void CreateStatusTab();
    void LoadSettingsIntoWindow();
    void WireConnection();
    void ShowStatusError(TextId text, const QString& reason);
    void FollowSession();
    void FollowEachStep();
    void FollowKeepAwake();
    // The chat options of the settings, taken by the tabs and the line formats.
    void ApplyChatSettings();
    void ShowSecretStoreNotice();
    // Brings the window to the front on the tab a notice named.
    void ShowNotifiedTab(const QString& tab);

    void LayOut(int width, int height);
    void HandleFocus();
    void HandleEnding(const ConnectionFailure& failure);
    void OfferTrust(const ConnectionFailure& failure);
    // The trust question for the certificate of the failure; true when the
    // user trusted it and its fingerprint is stored with the active slot.
    bool UserTrustsCertificate(const ConnectionFailure& failure);
    bool TranslateAccelerator(int key, Qt::KeyboardModifiers modifiers);
    void GrayCommand(CommandId command, bool grayed);
    void OpenChatViewMenu(QPoint globalPos);
    // Joins the channel of an irc:// link to the server in use; any other
    // link of the schemes the chat makes goes to the desktop.
    void OpenChatLink(const QUrl& url);

    // Sequences of several commands.
    // An empty reason says the usual goodbye.
    void QuitSequence(const QString& reason = QString());
    void DisconnectSequence();
    void SayUnsentLines();
    void LeaveServer();
    void CloseTabSequence();
    void QuickHelpSequence();
    void PreferencesSequence();
    void UsersListCommand();
    void AddToMacrosCommand();
    void SelectMacrosCommand();
    void BeginAttempt();
    void JoinChannels(const QStringList& channels);

    // Timers.
    void ReconnectTimer();
    void DeferredScrollTimer();
    void KeepAliveTimer();
    void NoticeSummaryTimer();
    void ScheduleNoticeSummaries();
    void CreateTimers();
    void RunTimerSlot(void (ClientWindow::*run)());
    QTimer* TimerOf(TimerId timer) const;

    DisplayMetrics metrics_;
    CommandActions* actions_; // owned by the window as its child
    // The link the chat view's menu was opened on, while it is open.
    QUrl menuLink_;
    std::unique_ptr<NetworkSide> network_;
    std::unique_ptr<DesktopFrame> desktop_;
    std::unique_ptr<SoundPlayer> sound_;
    std::unique_ptr<KeepAwake> keepAwake_;
    std::unique_ptr<Notifier> notifier_;
    ChatLog chatLog_;
    std::function<void(const QUrl&)> openLink_;
    std::chrono::milliseconds quitWaitLimit_;
    std::array<std::unique_ptr<QTimer>, 4> timers_;
    bool destroyed_ = false;
    bool quitting_ = false;
    bool translatingKey_ = false;
    std::uint64_t soundBatch_ = 0; // the batch that last rang
};

} // namespace orvex
