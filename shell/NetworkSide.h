#pragma once

#include "irc/DataConnection.h"
#include "irc/EventHandoff.h"
#include "irc/IrcConnection.h"
#include "irc/NetworkThread.h"
#include "settings/ClientSettings.h"

#include <QObject>

namespace orvex {

// Everything the network thread touches, kept apart from the window: when
// the thread does not end on Quit, this is left alive for it while the
// program closes, so the thread never runs into freed objects and is never
// killed.
struct NetworkSide {
    // Empty functions: the platform's own link manager.
    NetworkSide(DataConnection::Establish establish, DataConnection::Release release);

    ClientSettings settings;
    IrcConnection connection;
    EventHandoff handoff;
    DataConnection dataLink;
    // Receives the queued calls that serve the hand-off on the UI thread; it
    // lives as long as the thread may still ask for one.
    QObject pump;
    NetworkThread thread;
};

} // namespace orvex
