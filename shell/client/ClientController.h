// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversation/ChatLog.h"
#include "events/ClientContext.h"
#include "events/ClientSession.h"
#include "irc/DataConnection.h"
#include "resources/TextId.h"
#include "resources/TimerId.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <array>
#include <chrono>
#include <memory>

namespace orvex {

struct CommandLineServer;
struct ConnectionParameters;
struct ConnectionFailure;
struct NetworkSide;

// What the controller asks of the window that shows it.
class ClientHost {
public:
    virtual ~ClientHost() = default;

    virtual void Beep() = 0;
    virtual void PlayNewMessageSound() = 0;
    // While it is not the active window, notices go to the desktop.
    virtual bool IsInBackground() const = 0;
    // A desktop notice whose activation shows `tab`.
    virtual void ShowNotice(const QString& tab, const QString& text) = 0;
    virtual bool ConfirmSendLines(qsizetype lines, const QString& target) = 0;
    // True when the user trusts the certificate the server of `asked`
    // showed in the failure of an attempt.
    virtual bool AskToTrust(const ConnectionParameters& asked,
                            const ConnectionFailure& failure) = 0;
    // Runs a network's commands on connect (RunConnectCommands of the input
    // line) on the controller.
    virtual void RunConnectCommands(const QStringList& commands) = 0;
    // The deferred scroll timer fired.
    virtual void DeferredScroll() = 0;
    // An event or a timer was handled: the widgets follow what changed.
    virtual void StepDone() = 0;
    // Quit has said goodbye to the server: the window goes, and the program.
    virtual void EndProgram() = 0;
};

// The client without its widgets: the session, the network side (settings,
// connection, member list, data link), the timers, the desktop notices' limit
// and the command sequences
// that work on them (Connect, Disconnect, Quit, Close Current Tab, a nick
// chosen in Preferences, the servers of the command line). The window owns
// it and gives it as the context of the event handlers and the input line;
// it reaches the window only through its ClientHost.
class ClientController : public QObject, public ClientContext {
    Q_OBJECT

public:
    ClientController(ClientHost& host, DataConnection::Establish establishLink,
                     DataConnection::Release releaseLink, std::chrono::milliseconds quitWaitLimit);
    ~ClientController() override;
    ClientController(const ClientController&) = delete;
    ClientController& operator=(const ClientController&) = delete;

    // The traffic totals and the settings (with the device's defaults) are
    // read, and the connection's events reach the handlers; a failed read is
    // said in "System", which must be open.
    void Start(bool pocketPc);
    // The tabs go, the connection closes and the totals are kept; once.
    void Shutdown();
    bool IsShutDown() const { return shutDown_; }

    // ClientContext
    IrcConnection& Connection() override;
    MemberList& Members() override;
    ClientSettings& Settings() override;
    ClientSession& Session() override { return session_; }
    void StartTimer(TimerId timer, int periodMs) override;
    void StopTimer(TimerId timer) override;
    void Beep() override { host_.Beep(); }
    void PlayNewMessageSound() override { host_.PlayNewMessageSound(); }
    void NotifyUser(const QString& tab, const QString& text, NotifyKind kind) override;
    void SaveSettings() override;
    void Quit(const QString& reason) override;
    void CloseShownTab() override;
    bool ConfirmSendLines(qsizetype lines, const QString& target) override;
    void RunConnectCommands(const QStringList& commands) override {
        host_.RunConnectCommands(commands);
    }

    // The command sequences.
    void Connect();
    void Disconnect();
    // After Preferences: a nick changed while connected is asked of the
    // server, and the setting keeps the nick in use until it confirms.
    void FollowNickSetting(const QString& nickBefore);
    // The members of `channel` as the member list has them.
    QStringList NamesIn(const QString& channel);
    // Joins, or shows, the channels; before the link is up their tabs open
    // and the welcome joins them.
    void JoinChannels(const QStringList& channels);
    // At start without a server named on the command line: connects the
    // current network when it is marked to connect at start, else the first
    // network that is, which is then the current one for this run.
    void ConnectAtStart();
    // Connects to a server of the command line, used for this run only and
    // never stored; when already connected there, joins its channels.
    void OpenCommandLineServer(const CommandLineServer& server);
    // The same for an address a later start handed over; a bad one is
    // reported in "System".
    void OpenServerAddress(const QString& url);
    // The channel of an irc:// link to the server in use, joined; false
    // (nothing done) for any other link, or while not connected.
    bool JoinLinkedChannel(const QUrl& url);

    // Appends a line shown in `tab` to its log while chat logs are on.
    void LogLine(const QString& tab, const QString& fragment);
    // What the store did on its own, each said once in "System".
    void ShowStoreNotices();
    // The user is back at the window: what was held for the desktop is
    // before them.
    void ForgetNotices();

    // What timer `timer` does when it fires, at once; unknown numbers do
    // nothing. Each timer's timeout runs its slot itself.
    void RunTimer(TimerId timer);
    bool IsTimerActive(TimerId timer) const;
    int TimerInterval(TimerId timer) const;

private:
    friend struct TimerTable;

    // Our QUIT to the server in use, whose tabs stay, left behind.
    void LeaveServer();
    void SayUnsentLines();
    void LoadTrafficTotals();
    void SaveTrafficTotals();
    void WireConnection();
    void HandleEnding(const ConnectionFailure& failure);
    void OfferTrust(const ConnectionFailure& failure);
    bool UserTrustsCertificate(const ConnectionFailure& failure);
    void ShowStatusError(TextId text, const QString& reason);

    void CreateTimers();
    void RunTimerSlot(void (ClientController::*run)());
    QTimer* TimerOf(TimerId timer) const;
    void ReconnectTimer();
    void DeferredScrollTimer();
    void KeepAliveTimer();
    void NoticeSummaryTimer();
    void ScheduleNoticeSummaries();

    ClientHost& host_;
    ClientSession session_;
    std::unique_ptr<NetworkSide> network_;
    ChatLog chatLog_;
    std::chrono::milliseconds quitWaitLimit_;
    std::array<std::unique_ptr<QTimer>, 4> timers_;
    bool shutDown_ = false;
    bool quitting_ = false;
};

} // namespace orvex
