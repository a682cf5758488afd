// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "irc/ConnectionFailure.h"
#include "irc/IrcMessage.h"
#include "irc/MessageReader.h"
#include "irc/NetworkSettings.h"
#include "irc/SendAllowance.h"
#include "irc/TrafficCounters.h"
#include "irc/WireFormat.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

class QSslSocket;
class QTcpSocket;
class QSslError;

namespace orvex {

// The one connection to one IRC server, on the thread that owns it (the
// UI thread): Qt's socket does the waiting, so nothing here blocks. One
// attempt per Open: host look-up (every IPv4 and IPv6 address the name has),
// the TCP connect, TLS when asked, then the registration lines. Outbound
// lines are byte text in, each made safe by the one wire writer and queued
// on the socket in order. Received bytes are cut into lines, parsed and
// handed on as one batch per chunk read, in the server's order.
//
// After Close nothing is emitted any more, for that connection or attempt.
class IrcConnection : public QObject {
    Q_OBJECT

public:
    // The most that one turn of the event loop reads and hands on, so the
    // input line stays responsive while a flood is buffered.
    static constexpr qint64 kChunkBytes = 64 * 1024;
    static constexpr std::chrono::milliseconds kAttemptLimit{20000};
    // Registration opens with CAP LS; while it is open a server that says
    // nothing for this long gets CAP END, so registration goes on. A server
    // that knows no CAP registers us without it.
    static constexpr std::chrono::milliseconds kCapabilityWait{3000};

    explicit IrcConnection(QObject* parent = nullptr);
    ~IrcConnection() override;
    IrcConnection(const IrcConnection&) = delete;
    IrcConnection& operator=(const IrcConnection&) = delete;

    // Starts an attempt; false (and nothing happens) while one is under way
    // or connected. Texts are converted with parameters.codePage; an empty
    // password sends no PASS line. The address may be a name, an IPv4
    // address or an IPv6 address with or without brackets.
    bool Open(const ConnectionParameters& parameters);
    // Drops the attempt or the connection at once, without a QUIT.
    void Close();
    // Writes what is queued, ends the connection in order and waits for that
    // (the server closing counts too), at most `limit`, while the event loop
    // goes on; then closes as Close does. For a QUIT at exit.
    void CloseWhenWritten(std::chrono::milliseconds limit);
    // Ends the connection as a failure of the given stage, reported by `ended`
    // like one the socket found (the keep-alive's verdict on a silent link).
    void Fail(ConnectionFailure::Stage stage);

    // From `connected` until the connection ends or is closed.
    bool IsConnected() const { return state_ == State::Up; }
    // An attempt is under way or the connection is up.
    bool IsActive() const { return state_ != State::Idle; }

    // Lines written while one of these lives are the user's typing: when the
    // server's allowance holds lines back, they go ahead of the client's own.
    class TypedLines {
    public:
        explicit TypedLines(IrcConnection& connection) : connection_(connection) {
            ++connection_.typedDepth_;
        }
        ~TypedLines() { --connection_.typedDepth_; }
        TypedLines(const TypedLines&) = delete;
        TypedLines& operator=(const TypedLines&) = delete;

    private:
        IrcConnection& connection_;
    };

    // How long the user's lines may wait for the allowance unannounced.
    static constexpr std::chrono::milliseconds kHeldNotice{1000};
    // The most of the client's own lines that wait: what a server provokes
    // beyond that (requests in answer to a storm) is dropped, so memory
    // stays bounded.
    static constexpr std::size_t kMostWaitingOwnLines = 256;

    // From the welcome on, lines go out within the server's allowance
    // (SendAllowance); the rest wait in order, the user's ahead of the
    // client's own. A PING, a PONG and a QUIT never wait: a server drops a
    // client whose answer is late, and a QUIT ends what waits. Registration
    // goes at once. Formatters: 1 without sending when not connected, else
    // the bytes sent or waiting.
    //
    // A line longer than a server takes (its relay prefix counted for what
    // the server passes on to others) is not sent: kTooLong. The message
    // senders' callers cut their texts to fit; a QUIT message, the real name
    // and a PONG token are cut here instead, since their lines must go.
    static constexpr int kTooLong = -2;
    int SendPrivmsg(std::string_view target, std::string_view text);
    int SendNotice(std::string_view target, std::string_view text);
    int SendJoin(std::string_view channel);
    int SendPart(std::string_view channel);
    int SendNick(std::string_view nick);
    int SendAway(std::string_view text); // empty: no longer away
    int SendPing(std::string_view text);
    int SendPong(std::string_view token);
    int SendWhois(std::string_view nick);
    int SendTopic(std::string_view channel, std::string_view text);
    int QueryTopic(std::string_view channel);
    int SendMode(std::string_view target, std::string_view modes);
    int SendUserMode(std::string_view modes); // 0 after sending
    int SendRaw(std::string_view line);
    // One capability per request, so that a server refusing one still grants
    // the others.
    int SendCapabilityRequest(std::string_view capability);
    int SendAuthenticate(std::string_view argument);
    // CAP END, once, while the negotiation is open; registration goes on.
    void EndCapabilityNegotiation();
    // From the CAP LS of registration until CAP END or the welcome.
    bool IsNegotiatingCapabilities() const { return negotiating_; }
    // 0 when not connected. Does not drop the connection.
    int SendQuit(std::optional<std::string_view> message);

    // The bytes of ":nick!user@host " that a server puts before a line it
    // relays, as the session knows them; without a source, our nick and the
    // longest user and host a server shows.
    using RelayPrefixSource = std::function<std::size_t()>;
    void SetRelayPrefixSource(RelayPrefixSource source) { relayPrefix_ = std::move(source); }
    std::size_t RelayPrefixSize() const;

    // The pacing timer's work: sends what the allowance lets go now. Tests
    // move the tick and call it.
    void SendDueLines();
    qsizetype WaitingTypedLines() const { return qsizetype(typedLines_.size()); }

    TrafficCounters& Traffic() { return traffic_; }
    const TrafficCounters& Traffic() const { return traffic_; }
    // TickCount() when data last arrived, or when the connection came up.
    // What this client sends does not count: a link is alive only while the
    // server speaks.
    std::uint32_t LastReceivedTick() const { return lastReceivedTick_; }
    // The nick the server knows us by: the one registered with, then the one
    // the welcome names, followed through the server's NICK messages.
    std::optional<std::string> OwnNick() const { return ownNick_; }
    // Tests shorten the 20 s limit to see it pass.
    void SetAttemptLimit(std::chrono::milliseconds limit) { attemptTimer_.setInterval(limit); }
    void SetCapabilityWait(std::chrono::milliseconds wait) { capabilityTimer_.setInterval(wait); }

signals:
    // The link is up (TLS verified when asked) and the registration lines
    // are queued; no answer of the server is awaited.
    void connected();
    void messagesReceived(const QList<orvex::IrcMessage>& batch);
    void ended(const orvex::ConnectionFailure& failure);
    // The user's lines have waited longer than kHeldNotice; said once until
    // none waits.
    void typedLinesHeld(qsizetype waiting);
    // The connection ended with lines of the user waiting: they were not
    // sent. Comes just before `ended`.
    void typedLinesUnsent(qsizetype count);

private:
    enum class State { Idle, Opening, Up };

    QTcpSocket* MakeSocket();
    void StartTls(QSslSocket& socket, const QString& host, std::uint16_t port);
    void OnLinkUp();
    void OnSslErrors(const QList<QSslError>& errors);
    void OnSocketError();
    void OnReadyRead();
    void ReadChunk();
    void PostRead();
    void ReadEverythingLeft();
    void FollowRegistration(const IrcMessage& message);
    void End(ConnectionFailure failure);
    void DropSocket();

    // What becomes of a line that would be too long.
    enum class Overlong { Refused, CutAtEnd };

    void WriteRegistration();
    int SendCommand(std::string_view pattern, std::initializer_list<std::string_view> arguments,
                    Overlong overlong = Overlong::Refused);
    int WriteLine(std::string_view pattern, std::initializer_list<std::string_view> arguments,
                  Overlong overlong = Overlong::Refused);
    // The limit of a line of the command (in capitals), without CR LF.
    std::size_t LineLimit(std::string_view command) const;
    int Pace(QByteArrayView line, std::string_view command);
    int WriteNow(QByteArrayView line);
    void SchedulePacing();
    void DropWaitingLines();

    // A QSslSocket for a TLS link, a plain one otherwise.
    QPointer<QTcpSocket> socket_;
    State state_ = State::Idle;
    ConnectionParameters parameters_;
    QTimer attemptTimer_;
    QTimer capabilityTimer_;
    bool negotiating_ = false;
    bool readPosted_ = false;
    MessageReader reader_;
    std::array<char, kLineBufferSize> lineBuffer_{};
    TrafficCounters traffic_;
    std::uint32_t lastReceivedTick_ = 0;
    std::optional<std::string> ownNick_;
    RelayPrefixSource relayPrefix_;

    SendAllowance allowance_;
    bool pacing_ = false; // from the welcome on
    int typedDepth_ = 0;  // TypedLines alive
    std::deque<std::string> typedLines_;
    std::deque<std::string> ownLines_;
    std::uint32_t heldSince_ = 0; // when the user's lines began to wait
    bool heldSaid_ = false;
    bool ownLinesDropSaid_ = false; // the overflow's warning was logged
    QTimer paceTimer_;
};

} // namespace orvex
