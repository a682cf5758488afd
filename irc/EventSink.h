#pragma once

#include "irc/IrcEvent.h"

namespace orvex {

// Where the network side sends its events. Deliver returns only when the
// event has been handled (true) or will never be (false: the program is
// closing); the caller's record and line stay untouched until then.
class EventSink {
public:
    virtual ~EventSink() = default;
    virtual bool Deliver(IrcEvent& event) = 0;
};

} // namespace orvex
