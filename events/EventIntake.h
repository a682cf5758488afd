#pragma once

#include <QtGlobal>

namespace orvex {

class ClientContext;
struct IrcEvent;

// A converted field may hold at most this many UTF-16 units, its terminator
// counted; a longer text is left empty.
inline constexpr qsizetype ConversionLimit = 4096;

// The main window's handler for an event of the network side: converts the
// record's byte texts with the CodePage setting of this moment, runs the one
// handler of its type and yields the processor. A null record is ignored.
// Runs on the user-interface thread while the network thread waits.
void HandleIrcEvent(ClientContext& context, IrcEvent* event);

} // namespace orvex
