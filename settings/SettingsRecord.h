// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/Network.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace orvex {

// How many lines a tab keeps before it starts over with its last ten.
inline constexpr std::uint32_t kDefaultLinesKept = 200;
inline constexpr std::uint32_t kMinLinesKept = 20;
inline constexpr std::uint32_t kMaxLinesKept = 10000;
// How many lines a desktop tab keeps, the oldest going as new ones come.
inline constexpr std::uint32_t kDefaultScrollbackLines = 5000;
inline constexpr std::uint32_t kMinScrollbackLines = 100;
inline constexpr std::uint32_t kMaxScrollbackLines = 100000;

// Every value the user can set, as one value: a dialog edits a copy, and OK
// replaces the record with it, so that no field (a network's login least of
// all) can be forgotten on the way or reach another network.
struct SettingsRecord {
    // The default identity, for the networks that leave a field of theirs empty.
    QString FullName;
    QString Email; // stored and edited only
    QString Nick;  // while connected, the nick in use when no network names its own
    QStringList AltNicks;
    QString User;
    std::uint32_t T9 = 0;
    std::uint32_t NewMsgSound = 0;
    std::uint32_t PreventSuspend = 0; // see ClientSettings::UseDeviceDefaults
    QString SndFile;                  // empty in the store means the built-in sound
    std::uint32_t ShowColours = 1;    // 0: formatting codes are stripped
    QString HighlightWords;           // besides the own nick; blanks or commas between
    // The desktop's time stamps, QTime::toString letters; empty: the locale's.
    QString TimeStampFormat = QStringLiteral("HH:mm");
    QString Ignore;             // masks of senders not shown, blanks between
    std::uint32_t Notify = 1;   // desktop notifications while the window is inactive
    std::uint32_t ChatLogs = 0; // 1: every tab's lines go to a log file
    std::uint32_t LinesKept = kDefaultLinesKept; // kMinLinesKept..kMaxLinesKept
    QString Language; // a translation's code ("de"); empty: the system's languages
    // The desktop's rolling scrollback; the handhelds keep LinesKept.
    std::uint32_t ScrollbackLines = kDefaultScrollbackLines; // kMin..kMaxScrollbackLines
    std::vector<Network> Networks;                           // never empty once loaded
    std::uint32_t ActiveNetwork = 0; // the one connections go to, an index of Networks

    friend bool operator==(const SettingsRecord&, const SettingsRecord&) = default;
};

} // namespace orvex
