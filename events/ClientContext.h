// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "irc/ServerOptions.h"
#include "events/CtcpRateLimit.h"
#include "resources/TimerId.h"

#include <QByteArrayList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <cstdint>

class QLineEdit;

namespace orvex {

class TabSet;
class IrcConnection;
class MemberList;
class ClientSettings;

// How far the registration of this connection has come.
struct RegistrationState {
    bool registered = false;              // the welcome (001) came
    QMap<QByteArray, QByteArray> offered; // capabilities the server offers
    QByteArrayList enabled;               // those it acknowledged
    int unanswered = 0;                   // requests without ACK or NAK yet
    QByteArray saslMechanism;             // the login under way; empty: none
    bool loginSettled = false;            // logged in, refused or said to be missing
    int refusedNicks = 0;                 // nicks refused before the welcome
};

// The connection state the main window keeps for the handlers and commands.
struct ConnectionFlags {
    bool isConnected = false;
    bool isConnecting = false;
    // ConnectionEnded events since start; never reset, so the number of
    // automatic retries over the whole run stays bounded.
    std::uint32_t failedAttempts = 0;
    // The nick the server knows us by in this session. It may differ from
    // the stored nick, which is the user's choice: a server may cut it or
    // change it, and that holds for the session only.
    QString ownNick;
    // A nick the user asked for in this session; the stored nick takes it
    // when the server confirms the change.
    QString requestedNick;
    // "user@host" as the server shows us to others, from the welcome or a
    // WHOIS of ourselves; empty until it has said.
    QString ownUserHost;
    // What the server said of itself (005); the defaults until it does.
    ServerOptions server;
    // When CTCP requests may be answered; kept for the whole run.
    CtcpRateLimit ctcpAnswers;
    RegistrationState registration;
};

// What the event handlers and the input line need of the main window. The
// main window implements it; tests give a small one of their own with real
// tabs, a real connection and real settings.
class ClientContext {
public:
    virtual ~ClientContext() = default;

    virtual TabSet& Tabs() = 0;
    virtual IrcConnection& Connection() = 0;
    // Who is in which channel, as the received messages told; the intake keeps it.
    virtual MemberList& Members() = 0;
    virtual ClientSettings& Settings() = 0;
    virtual ConnectionFlags& Flags() = 0;
    virtual QLineEdit& InputLine() = 0;
    // The last-messages history: always 10 entries, oldest first.
    virtual QStringList& History() = 0;

    // Starting a running timer restarts it with the new period.
    virtual void StartTimer(TimerId timer, int periodMs) = 0;
    virtual void StopTimer(TimerId timer) = 0;

    // The platform's information beep.
    virtual void Beep() = 0;
    // The new-message sound, subject to the sound settings.
    virtual void PlayNewMessageSound() = 0;
    // Tells the user, while the window is in the background, that `text`
    // arrived in tab `tab`; activating the notice shows that tab. Subject to
    // the notification setting; nothing where the desktop has no way to.
    virtual void NotifyUser(const QString& tab, const QString& text) = 0;
    // Saves the settings; a failed save is reported in "System".
    virtual void SaveSettings() = 0;
    // Ends the program as Quit does, with `reason` as the QUIT message;
    // empty: the usual one.
    virtual void Quit(const QString& reason) = 0;
    // Asks whether a pasted text goes out as `lines` messages to `target`.
    virtual bool ConfirmSendLines(qsizetype lines, const QString& target) = 0;
};

} // namespace orvex
