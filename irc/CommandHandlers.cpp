/*
 * Links server commands to the events the rest of the client receives. RegisterCommandHandlers
 * copies the table into the connection's handler list, and DispatchCommand searches that list and
 * runs the first match, which usually wraps the parameters in an IrcEvent for SendEvent.
 * Registration has to come before dispatch, since an empty list leaves every command unhandled.
 */
#include "irc/CommandHandlers.h"

#include "irc/IrcConnection.h"

#include <cstring>

namespace orvex {
namespace {

// Taken, so no status text follows, but nothing to show.
int NoEvent(const char*, const MessagePrefix*, IrcConnection*) {
    return 0;
}

// Each event type gets a function of its own with the common handler signature, so a table row
// needs only the command and the function.
template <IrcEventType type>
int SendTypedEvent(const char* params, const MessagePrefix* prefix, IrcConnection* connection) {
    IrcEvent event;
    event.type = type;
    event.prefix = prefix;
    event.params = params;
    connection->SendEvent(event);
    return 0;
}

// The welcome reply still reads as a status line: its text after the first
// colon, as for any reply without a handler of its own.
int SendWelcome(const char* params, const MessagePrefix*, IrcConnection* connection) {
    // strchr must not be given null, hence the test. "nick :Welcome here" yields "Welcome here";
    // without a colon the event carries null params.
    const char* colon = params ? std::strchr(params, ':') : nullptr;
    IrcEvent event;
    event.type = IrcEventType::Welcome;
    event.params = colon ? colon + 1 : nullptr;
    connection->SendEvent(event);
    return 0;
}

struct HandlerRow {
    const char* command;
    CommandHandler handler;
};

// A NoEvent row still matters: it makes DispatchCommand return true, so the command counts as
// handled.
constexpr HandlerRow kHandlerTable[] = {
    {"376", NoEvent},
    {"PRIVMSG", SendTypedEvent<IrcEventType::Privmsg>},
    {"JOIN", SendTypedEvent<IrcEventType::Join>},
    {"PART", SendTypedEvent<IrcEventType::PartChannel>},
    {"MODE", SendTypedEvent<IrcEventType::Mode>},
    {"KICK", SendTypedEvent<IrcEventType::Kick>},
    {"NICK", SendTypedEvent<IrcEventType::NickChange>},
    {"NOTICE", SendTypedEvent<IrcEventType::Notice>},
    {"TOPIC", SendTypedEvent<IrcEventType::Topic>},
    {"QUIT", NoEvent}, // the parser has sent one event per channel
    {"332", SendTypedEvent<IrcEventType::TopicReply>},
    {"375", SendTypedEvent<IrcEventType::MotdStart>},
    {"372", SendTypedEvent<IrcEventType::MotdLine>},
    {"321", SendTypedEvent<IrcEventType::ListStart>},
    {"322", SendTypedEvent<IrcEventType::ListItem>},
    {"323", SendTypedEvent<IrcEventType::ListEnd>},
    {"394", NoEvent},
    {"366", NoEvent},
    {"311", SendTypedEvent<IrcEventType::WhoisUser>},
    {"312", SendTypedEvent<IrcEventType::WhoisServer>},
    {"313", SendTypedEvent<IrcEventType::WhoisOperator>},
    {"317", SendTypedEvent<IrcEventType::WhoisIdle>},
    {"318", SendTypedEvent<IrcEventType::WhoisEnd>},
    {"319", SendTypedEvent<IrcEventType::WhoisChannels>},
    {"378", SendTypedEvent<IrcEventType::WhoisHost>},
    {"001", SendWelcome},
};

} // namespace

void RegisterCommandHandlers(IrcConnection& connection) {
    for (const HandlerRow& row : kHandlerTable)
        connection.AddHandler(row.command, row.handler);
}

// Appends without looking for duplicates; as dispatch stops at the first match, a second handler
// for the same command is never reached.
void IrcConnection::AddHandler(std::string_view command, CommandHandler handler) {
    handlers.push_back(HandlerEntry{std::string(command), handler});
}

bool IrcConnection::DispatchCommand(std::string_view command, const char* params,
                                    const MessagePrefix* prefix) {
    for (const HandlerEntry& entry : handlers) {
        if (entry.command == command) {
            // The handler's result is dropped: true means that a handler was found, not that an
            // event was sent.
            entry.handler(params, prefix, this);
            return true;
        }
    }
    return false;
}

} // namespace orvex
