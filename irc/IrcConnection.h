#pragma once

#include "irc/EventSink.h"
#include "irc/LineFramer.h"
#include "irc/MemberList.h"
#include "irc/MessagePrefix.h"
#include "irc/WireFormat.h"
#include "platform/net/TcpSocket.h"

#include <QStringList>
#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

class IrcConnection;

// Runs for a parsed line whose command matches; the result is not used.
using CommandHandler = int (*)(const char* params, const MessagePrefix* prefix,
                               IrcConnection* connection);

struct HandlerEntry {
    std::string command; // command word or three-digit numeric, compared exactly
    CommandHandler handler;
};

// The one connection to one IRC server. Byte text in, byte text out: callers
// convert with the code page before and after.
//
// Threads: the network thread connects, reads and parses; the UI thread calls
// the formatters, SendQuit, Disconnect and the member queries. Every outbound
// line is formatted and written under one lock, so lines of the two threads
// never interleave and the shared line buffer is never used twice at once.
class IrcConnection {
public:
    IrcConnection() = default;
    IrcConnection(const IrcConnection&) = delete;
    IrcConnection& operator=(const IrcConnection&) = delete;

    void InitConnection(EventSink* window, std::uint32_t messageNumber, std::uint32_t pageNumber);
    void SetCodePage(std::uint32_t newCodePage) { codePage = newCodePage; }

    // 0 when connected and the registration lines are written, 1 otherwise.
    // An empty password sends no PASS line. Network thread only.
    int Connect(const std::string& host, std::uint32_t port, std::string_view nick,
                std::string_view user, std::string_view realName, std::string_view password);
    // Drops the connection without a QUIT; wakes a read blocked on the socket.
    void Disconnect();
    // Bytes written, or -1 after a failure (which has dropped the connection).
    int SendAll(const char* buffer, int length);

    // Formatters: 1 without sending when not connected, else SendAll's result.
    int SendPrivmsg(std::string_view target, std::string_view text);
    int SendNotice(std::string_view target, std::string_view text);
    int SendJoin(std::string_view channel);
    int SendPart(std::string_view channel);
    int SendNick(std::string_view nick);
    int SendAway(std::string_view text); // empty: no longer away
    int SendPing(std::string_view text);
    int SendWhois(std::string_view nick);
    int SendTopic(std::string_view channel, std::string_view text);
    int QueryTopic(std::string_view channel);
    int SendMode(std::string_view target, std::string_view modes);
    int SendUserMode(std::string_view modes); // 0 after sending
    int SendRaw(std::string_view line);
    // 0 when not connected. Does not drop the connection.
    int SendQuit(std::optional<std::string_view> message);

    // Receives until the connection ends; always 1. Network thread only.
    int ReadLoop();
    void SplitLines(char* text, std::size_t length);
    // Parses one zero-terminated line in place.
    void ParseLine(char* line);

    void ClearMembers() { members.Clear(); }
    // Thread-safe; the nicks or channels are converted with pageNumber.
    void NicksInChannel(std::string_view channel, QStringList& result,
                        std::uint32_t pageNumber) const {
        members.NicksInChannel(channel, result, pageNumber);
    }
    void ChannelsOfNick(std::string_view nick, QStringList& result,
                        std::uint32_t pageNumber) const {
        members.ChannelsOfNick(nick, result, pageNumber);
    }
    std::vector<MemberEntry> Members() const { return members.Entries(); }

    void AddHandler(std::string_view command, CommandHandler handler);
    // True when a handler took the command.
    bool DispatchCommand(std::string_view command, const char* params, const MessagePrefix* prefix);
    void FreeHandlers() { handlers.clear(); }

    // Hands an event to eventWindow; false when nobody handled it.
    bool SendEvent(IrcEvent& event);

    int socketHandle() const { return socket.Handle(); }
    bool IsConnected() const { return connected; }
    std::optional<std::string> OwnNick() const;

private:
    struct ParsedLine {
        char* command;
        char* params; // null when absent
        MessagePrefix prefix;
    };

    int SendCommand(std::string_view pattern, std::initializer_list<std::string_view> arguments);
    int WriteLine(std::string_view pattern, std::initializer_list<std::string_view> arguments);

    void ParseUnprefixedLine(char* line);
    void ParsePrefixedLine(char* prefixText);
    // Member-list work and parameter shaping; false when the line stops here.
    bool ShapeParameters(ParsedLine& line);
    bool ShapeJoin(ParsedLine& line);
    bool ShapePart(ParsedLine& line);
    bool ShapeKick(ParsedLine& line);
    bool ShapeQuit(ParsedLine& line);
    bool ShapeMode(ParsedLine& line);
    bool ShapeNames(ParsedLine& line);
    bool ShapeNotice(ParsedLine& line);
    bool ShapePrivmsg(ParsedLine& line);
    bool ShapeNick(ParsedLine& line);
    void ForgetChannelIfOwn(std::string_view nick, std::string_view channel);

    EventSink* eventWindow = nullptr;
    std::uint32_t eventMessage = 0;
    std::atomic<std::uint32_t> codePage{0};
    TcpSocket socket;
    std::atomic<bool> connected{false};
    mutable std::mutex nickMutex;
    std::optional<std::string> ownNick;
    MemberList members;
    std::vector<HandlerEntry> handlers;
    std::mutex lineMutex;
    char lineBuffer[kLineBufferSize]{};
    LineFramer framer;
};

} // namespace orvex
