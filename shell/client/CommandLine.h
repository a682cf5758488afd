// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "irc/NetworkSettings.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace orvex {

// A server named on the command line or by an irc:// link: used for one run
// and never stored, so it replaces neither a slot nor the current server.
struct CommandLineServer {
    QString host;
    std::uint16_t port = kPlainIrcPort;
    bool tls = false;
    QString nick;         // empty: the stored nick
    QStringList channels; // each with its prefix, joined once connected

    // The one form in which a later start hands the server to the running
    // instance: irc[s]://[nick@]host:port/%23chan,%23other.
    QString ToUrl() const;

    friend bool operator==(const CommandLineServer&, const CommandLineServer&) = default;
};

struct ParsedServer {
    std::optional<CommandLineServer> server;
    QString error;          // without a server: why, as one sentence for the user
    bool portGiven = false; // else the port is the scheme's
};

// An irc:// or ircs:// address: irc[s]://[nick@]host[:port][/channel[,channel...]],
// where a channel's "#" may be written as %23 and a name without a prefix gets "#".
ParsedServer ParseServerUrl(const QString& url);

enum class CommandLineAction {
    Run,   // start, connecting to `server` when there is one
    Print, // print `text` on stdout and exit with `exitCode`
    Fail,  // print `text` on stderr and exit with `exitCode`
};

struct CommandLine {
    CommandLineAction action = CommandLineAction::Run;
    std::optional<CommandLineServer> server;
    QString text;
    int exitCode = 0;
};

inline constexpr int kUsageExitCode = 2;

// The program's arguments, the program's name first, read without touching
// the process: --help, --version, and at most one server, given as an
// address or as a host with --port, --tls and --nick (which also override
// an address's own).
CommandLine ParseCommandLine(const QStringList& arguments);

} // namespace orvex
