#pragma once

#include "irc/IrcEvent.h"

#include <QStringList>
#include <ostream>
#include <string>

namespace orvex::test {

// A copy of an IrcEvent taken while it is handled, for checking afterwards
// (its pointers are valid only during the hand-off). "(null)" marks an
// absent field, so a missing user is told apart from an empty one.
struct RecordedEvent {
    IrcEventType type = IrcEventType::Unused;
    std::string sourceName, sourceUser, sourceHost, target, params;
    QString text;                   // set by the network side for QuitInChannel and StatusText
    QString wideSource, wideTarget; // set by the network side for QuitInChannel
    QStringList members;            // the watched channel's members while handling it

    bool operator==(const RecordedEvent&) const = default;
};

inline std::string OrNull(const char* text) {
    return text != nullptr ? std::string(text) : std::string("(null)");
}

inline RecordedEvent Record(const IrcEvent& event) {
    RecordedEvent record;
    record.type = event.type;
    const MessagePrefix none{};
    const MessagePrefix& prefix = event.prefix != nullptr ? *event.prefix : none;
    record.sourceName = OrNull(prefix.sourceName);
    record.sourceUser = OrNull(prefix.sourceUser);
    record.sourceHost = OrNull(prefix.sourceHost);
    record.target = OrNull(prefix.target);
    record.params = OrNull(event.params);
    record.text = event.text;
    record.wideSource = event.sourceName;
    record.wideTarget = event.target;
    return record;
}

} // namespace orvex::test

namespace orvex {
inline void PrintTo(IrcEventType type, std::ostream* out) {
    *out << IrcEventLabel(type);
}
} // namespace orvex

namespace orvex::test {

inline void PrintTo(const RecordedEvent& e, std::ostream* out) {
    *out << IrcEventLabel(e.type) << "{" << e.sourceName << "!" << e.sourceUser << "@"
         << e.sourceHost << " -> " << e.target << " params=" << e.params
         << " text=" << e.text.toStdString() << " wide=" << e.wideSource.toStdString() << ">"
         << e.wideTarget.toStdString() << " members=" << e.members.join(',').toStdString() << "}";
}

} // namespace orvex::test
