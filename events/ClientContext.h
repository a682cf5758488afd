// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "events/ClientSession.h"
#include "resources/TimerId.h"

#include <QString>
#include <QStringList>

namespace orvex {

class IrcConnection;
class MemberList;
class ClientSettings;

// What the event handlers and the input line need of the client. The
// controller of the main window implements it; tests give a small one of
// their own with real tabs, a real connection and real settings.
class ClientContext {
public:
    virtual ~ClientContext() = default;

    virtual IrcConnection& Connection() = 0;
    // Who is in which channel, as the received messages told; the intake keeps it.
    virtual MemberList& Members() = 0;
    virtual ClientSettings& Settings() = 0;
    // The link, the facts of the connection, the reconnect policy, the
    // recent typed lines and the tabs, which take every line shown.
    virtual ClientSession& Session() = 0;

    // Starting a running timer restarts it with the new period.
    virtual void StartTimer(TimerId timer, int periodMs) = 0;
    virtual void StopTimer(TimerId timer) = 0;

    // The platform's information beep.
    virtual void Beep() = 0;
    // The new-message sound, subject to the sound settings.
    virtual void PlayNewMessageSound() = 0;
    // Tells the user, while the window is in the background, that `text`
    // arrived in tab `tab`; activating the notice shows that tab. Subject to
    // the notification setting and to the session's limit (Notices());
    // nothing where the desktop has no way to.
    virtual void NotifyUser(const QString& tab, const QString& text, NotifyKind kind) = 0;
    // Saves the settings; a failed save is reported in "System".
    virtual void SaveSettings() = 0;
    // Ends the program as Quit does, with `reason` as the QUIT message;
    // empty: the usual one.
    virtual void Quit(const QString& reason) = 0;
    // Closes the shown tab as Close Current Tab does: a channel still joined
    // is parted, and its tab goes when the server confirms. The menu's own
    // sequence, as Quit is, so that "/close" hands it over without reaching
    // the window through a widget.
    virtual void CloseShownTab() = 0;
    // Asks whether a pasted text goes out as `lines` messages to `target`.
    virtual bool ConfirmSendLines(qsizetype lines, const QString& target) = 0;
    // Runs the current network's commands on connect as typed lines of the
    // input line's grammar (the window has the planner).
    virtual void RunConnectCommands(const QStringList& commands) = 0;
};

} // namespace orvex
