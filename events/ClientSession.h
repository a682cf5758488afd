// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversation/TabList.h"
#include "events/ChannelListing.h"
#include "events/CtcpRateLimit.h"
#include "events/NotificationLimit.h"
#include "events/ReconnectPolicy.h"
#include "irc/ScramExchange.h"
#include "irc/ServerOptions.h"

#include <QByteArrayList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace orvex {

// Whether we have a link to the server: "connected" and "connecting" are
// known here and nowhere else.
enum class LinkState { Offline, Connecting, Connected };

// How far the registration of this connection has come.
struct RegistrationState {
    bool registered = false;              // the welcome (001) came
    QMap<QByteArray, QByteArray> offered; // capabilities the server offers
    int offerLines = 0;                   // CAP LS lines of the listing under way
    bool offerTooLong = false;            // a listing went past the limits: none taken
    QByteArrayList enabled;               // those it acknowledged
    QByteArrayList requested;             // asked for, without ACK or NAK yet
    QByteArray saslMechanism;             // the login under way; empty: none
    int saslChallenges = 0;               // its messages from the server answered
    QByteArray saslReceived;              // pieces of a server message still to come
    std::optional<ScramExchange> scram;   // a SCRAM-SHA-256 login under way
    bool loginSettled = false;            // logged in, refused or said to be missing
    int refusedNicks = 0;                 // nicks refused before the welcome
    bool userNameRefused = false;         // the link was closed for the user name

    bool operator==(const RegistrationState&) const = default;
};

// What one connection has learnt of itself; an attempt starts from scratch.
struct ConnectionFacts {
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
    RegistrationState registration;
    // The open channels were joined again: once a connection, whatever the
    // server repeats of its welcome and its message of the day.
    bool channelsRejoined = false;
    // The channels (folded) whose names reply has begun and not yet ended:
    // their member list starts again with the reply's first line.
    QByteArrayList namesUnderway;
    // The commands whose unreadable lines "System" has told of.
    QSet<QByteArray> unreadableCommands;
    // The lines of each WHOIS under way (by folded nick), shown as one block
    // at its end.
    QMap<QByteArray, QStringList> whoisUnderway;

    bool operator==(const ConnectionFacts&) const = default;
};

// The client's state apart from any widget: the link, the facts of the
// connection, the tabs' names and marks (with the rejoin list), the
// reconnect policy and the recent typed lines. The handlers and the commands
// change it; the window's views, strip, menus and services follow its
// signals, so a test drives it without a window.
class ClientSession : public QObject {
    Q_OBJECT

public:
    static constexpr qsizetype kRecentLineCount = 10;

    ClientSession() = default;

    LinkState Link() const { return link_; }
    bool IsConnected() const { return link_ == LinkState::Connected; }
    bool IsConnecting() const { return link_ == LinkState::Connecting; }
    // Signals only when the state differs from the one before.
    void SetLink(LinkState link);

    // An attempt starts: connecting, as `nick`, knowing nothing yet of the
    // server.
    void BeginAttempt(const QString& nick);
    ConnectionFacts& Facts() { return facts_; }
    const ConnectionFacts& Facts() const { return facts_; }

    // When CTCP requests may be answered. Kept for the whole run, across
    // attempts, so that reconnecting does not lift the limit.
    CtcpRateLimit& CtcpAnswers() { return ctcpAnswers_; }
    // How many desktop notices go out, for the whole run as well.
    NotificationLimit& Notices() { return notices_; }
    ReconnectPolicy& Reconnect() { return reconnect_; }

    // The tabs as names and marks, and the lines and batches they are given;
    // the chat views and the strip follow it.
    TabList& Tabs() { return tabs_; }
    const TabList& Tabs() const { return tabs_; }

    // The channels of the last LIST, kept across attempts for the window
    // that shows them.
    ChannelListing& Listing() { return listing_; }
    const ChannelListing& Listing() const { return listing_; }

    // How the server's replies read: the handhelds' lines in "System", each
    // reply as it came, or the desktop's readable form (a WHOIS as one block
    // in the shown tab, a reply's words once, LIST into the channel list).
    // The handhelds' lines at start; the window sets it for its layout.
    bool ReadableReplies() const { return readableReplies_; }
    void SetReadableReplies(bool readable) { readableReplies_ = readable; }

    // The typed lines for Last Messages: always kRecentLineCount entries,
    // oldest first, empty where fewer were typed.
    const QStringList& RecentLines() const { return recentLines_; }
    void RecordLine(const QString& line);

    // A new private talk opens its tab behind the one shown (the desktop,
    // where the user may be typing elsewhere), instead of showing it.
    bool OpensTalksBehind() const { return opensTalksBehind_; }
    void SetOpensTalksBehind(bool behind) { opensTalksBehind_ = behind; }
    // Plain text typed in "System" gets an answer saying how to send it
    // (the desktop), instead of a beep that leaves it in the input line.
    bool AnswersTextInStatus() const { return answersTextInStatus_; }
    void SetAnswersTextInStatus(bool answers) { answersTextInStatus_ = answers; }

signals:
    void linkStateChanged(orvex::LinkState link);
    void recentLinesChanged();

private:
    LinkState link_ = LinkState::Offline;
    ConnectionFacts facts_;
    CtcpRateLimit ctcpAnswers_;
    NotificationLimit notices_;
    ReconnectPolicy reconnect_;
    TabList tabs_;
    ChannelListing listing_;
    bool readableReplies_ = false;
    QStringList recentLines_ = QStringList(kRecentLineCount, QString());
    bool opensTalksBehind_ = false;
    bool answersTextInStatus_ = false;
};

} // namespace orvex
