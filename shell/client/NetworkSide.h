// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "irc/DataConnection.h"
#include "irc/IrcConnection.h"
#include "irc/MemberList.h"
#include "settings/ClientSettings.h"

namespace orvex {

// What the controller keeps of the network: the settings the attempts read, the
// one connection, the member list its messages keep, and the data link.
struct NetworkSide {
    // Empty functions: the platform's own link manager.
    NetworkSide(DataConnection::Establish establish, DataConnection::Release release);

    ClientSettings settings;
    IrcConnection connection;
    MemberList members;
    DataConnection dataLink;
};

} // namespace orvex
