#pragma once

#include "irc/MessagePrefix.h"

#include <QString>
#include <cstdint>

namespace orvex {

// Every event type with its number, in one list; the enum and the labels are
// both generated from it.
#define ORVEX_IRC_EVENT_TYPES(X)                                                                   \
    X(Join, 0)                                                                                     \
    X(QuitInChannel, 1)                                                                            \
    X(Privmsg, 2)                                                                                  \
    X(Notice, 3)                                                                                   \
    X(PartChannel, 4)                                                                              \
    X(Mode, 5)                                                                                     \
    X(Kick, 6)                                                                                     \
    X(NickChange, 7)                                                                               \
    X(Topic, 8)                                                                                    \
    X(TopicReply, 9)                                                                               \
    X(ConnectionEnded, 10)                                                                         \
    X(MotdStart, 11)                                                                               \
    X(MotdLine, 12)                                                                                \
    X(MotdEnd, 13)                                                                                 \
    X(ListItem, 14)                                                                                \
    X(ListStart, 15)                                                                               \
    X(ListEnd, 16)                                                                                 \
    X(Unused, 17)                                                                                  \
    X(WhoisUser, 18)                                                                               \
    X(WhoisServer, 19)                                                                             \
    X(WhoisOperator, 20)                                                                           \
    X(WhoisIdle, 21)                                                                               \
    X(WhoisChannels, 22)                                                                           \
    X(WhoisEnd, 23)                                                                                \
    X(WhoisHost, 24)                                                                               \
    X(ThreadStopping, 25)                                                                          \
    X(Connected, 26)                                                                               \
    X(StatusText, 27)                                                                              \
    X(Welcome, 28)

enum class IrcEventType : std::int32_t {
#define ORVEX_IRC_EVENT_ENUM(label, number) label = number,
    ORVEX_IRC_EVENT_TYPES(ORVEX_IRC_EVENT_ENUM)
#undef ORVEX_IRC_EVENT_ENUM
};

// Welcome (28) is the server's welcome reply: registration is complete, so
// channels can be joined. Servers that check a client before registering it
// refuse a JOIN sent any earlier.
//
// The label of a type ("Join", "StatusText"), or "" for a number outside 0..28.
const char* IrcEventLabel(IrcEventType type);

// What the network side tells the UI about one server message. It lives in
// the sender's frame for one hand-off: prefix and params point into the line
// being parsed and are valid only until the hand-off returns. The wide texts
// are filled by the UI intake from them, except where the network side sets
// them itself (QuitInChannel, the connecting StatusText).
struct IrcEvent {
    QString sourceName;
    QString sourceUser;
    QString sourceHost;
    QString target;
    QString text;
    IrcEventType type = IrcEventType::StatusText;
    const MessagePrefix* prefix = nullptr;
    const char* params = nullptr;
};

// The window message number the events had on the original platform; kept as
// the connection's eventMessage so the UI can tell its hand-offs apart.
inline constexpr std::uint32_t EventMessage = 1348;

} // namespace orvex
