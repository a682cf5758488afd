#include "events/EventIntake.h"

#include "events/ChannelEvents.h"
#include "events/ClientContext.h"
#include "events/ConnectionEvents.h"
#include "events/MessageEvents.h"
#include "events/NumericReplies.h"
#include "irc/IrcEvent.h"
#include "platform/text/CodePage.h"
#include "settings/ClientSettings.h"

#include <thread>

namespace orvex {
namespace {

using EventHandler = void (*)(ClientContext&, IrcEvent&);

struct DispatchEntry {
    IrcEventType type;
    EventHandler handler;
};

// Mode changes, the end of a WHOIS and type 17 are not shown: they have no
// entry, like any number outside 0..27.
constexpr DispatchEntry kDispatchTable[] = {
    {IrcEventType::Join, handle::Join},
    {IrcEventType::QuitInChannel, handle::QuitInChannel},
    {IrcEventType::Privmsg, handle::Privmsg},
    {IrcEventType::Notice, handle::Notice},
    {IrcEventType::PartChannel, handle::PartChannel},
    {IrcEventType::Kick, handle::Kick},
    {IrcEventType::NickChange, handle::NickChange},
    {IrcEventType::Topic, handle::Topic},
    {IrcEventType::TopicReply, handle::TopicReply},
    {IrcEventType::ConnectionEnded, handle::ConnectionEnded},
    {IrcEventType::MotdStart, handle::MotdSeparator},
    {IrcEventType::MotdLine, handle::MotdLine},
    {IrcEventType::MotdEnd, handle::MotdSeparator},
    {IrcEventType::ListItem, handle::ListItem},
    {IrcEventType::ListStart, handle::ListStart},
    {IrcEventType::ListEnd, handle::ListEnd},
    {IrcEventType::WhoisUser, handle::WhoisUser},
    {IrcEventType::WhoisServer, handle::WhoisServer},
    {IrcEventType::WhoisOperator, handle::WhoisOperator},
    {IrcEventType::WhoisIdle, handle::WhoisIdle},
    {IrcEventType::WhoisChannels, handle::WhoisChannels},
    {IrcEventType::WhoisHost, handle::WhoisHost},
    {IrcEventType::ThreadStopping, handle::ThreadStopping},
    {IrcEventType::Connected, handle::Connected},
    {IrcEventType::StatusText, handle::StatusText},
    {IrcEventType::Welcome, handle::Welcome},
};

// A null byte text leaves the field as it is; one whose wide form would not
// fit the limit leaves it empty.
void ConvertInto(QString& field, const char* bytes, std::uint32_t codePage) {
    if (bytes == nullptr)
        return;
    QString wide = BytesToWide(bytes, codePage);
    field = wide.size() < ConversionLimit ? std::move(wide) : QString();
}

// The host is never converted: no handler shows it.
void ConvertFields(IrcEvent& event, std::uint32_t codePage) {
    ConvertInto(event.sourceUser, event.prefix->sourceUser, codePage);
    ConvertInto(event.sourceName, event.prefix->sourceName, codePage);
    ConvertInto(event.target, event.prefix->target, codePage);
    ConvertInto(event.text, event.params, codePage);
}

EventHandler HandlerFor(IrcEventType type) {
    for (const DispatchEntry& entry : kDispatchTable) {
        if (entry.type == type)
            return entry.handler;
    }
    return nullptr;
}

} // namespace

void HandleIrcEvent(ClientContext& context, IrcEvent* event) {
    if (event == nullptr)
        return;
    // Events without a prefix come with their wide texts already set.
    if (event->prefix != nullptr)
        ConvertFields(*event, context.Settings().CodePage);
    if (EventHandler handler = HandlerFor(event->type))
        handler(context, *event);
    // The network thread is blocked in the hand-off; give it the processor
    // as soon as it is released.
    std::this_thread::yield();
}

} // namespace orvex
