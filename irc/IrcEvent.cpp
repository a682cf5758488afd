/*
 * Turns an event type into its name by expanding the shared list into one case per entry, so 2
 * gives "Privmsg".
 */
#include "irc/IrcEvent.h"

namespace orvex {

const char* IrcEventLabel(IrcEventType type) {
    switch (type) {
#define ORVEX_IRC_EVENT_LABEL(label, number)                                                       \
    case IrcEventType::label:                                                                      \
        return #label;
        ORVEX_IRC_EVENT_TYPES(ORVEX_IRC_EVENT_LABEL)
#undef ORVEX_IRC_EVENT_LABEL
    }
    return "";
}

} // namespace orvex
