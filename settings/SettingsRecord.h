// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/ServerEntry.h"

#include <QString>
#include <array>
#include <cstdint>

namespace orvex {

inline constexpr int kServerSlotCount = 5;
// How many lines a tab keeps before it starts over with its last ten.
inline constexpr std::uint32_t kDefaultLinesKept = 200;
inline constexpr std::uint32_t kMinLinesKept = 20;
inline constexpr std::uint32_t kMaxLinesKept = 10000;

// Every value the user can set, as one value: a dialog that may be
// cancelled keeps a copy and puts the whole of it back, so that no field
// (the active slot's login least of all) can be forgotten on the way.
struct SettingsRecord {
    QString FullName;
    QString Email; // stored and edited only
    QString Nick;
    QString User;
    QString Server;            // the active slot's address
    QString pwd;               // the active slot's password, empty: none
    std::uint32_t Port = 6667; // only the low 16 bits are used
    std::uint32_t CodePage = 0;
    std::uint32_t TLS = 0; // the active slot's: 1 connects with TLS
    QString TrustedCert;   // the active slot's trusted fingerprint, empty: none
    QString Account;       // the active slot's account login (SASL), empty: none
    QString AccountPwd;    // its password
    QString ClientCert;    // the active slot's client certificate file, empty: none
    std::uint32_t T9 = 0;
    std::uint32_t NewMsgSound = 0;
    std::uint32_t PreventSuspend = 0; // see ClientSettings::UseDeviceDefaults
    QString SndFile;                  // empty in the store means the built-in sound
    std::uint32_t ShowColours = 1;    // 0: formatting codes are stripped
    QString HighlightWords;           // besides the own nick; blanks or commas between
    QString Ignore;                   // masks of senders not shown, blanks between
    std::uint32_t Notify = 1;         // desktop notifications while the window is inactive
    std::uint32_t ChatLogs = 0;       // 1: every tab's lines go to a log file
    std::uint32_t LinesKept = kDefaultLinesKept; // kMinLinesKept..kMaxLinesKept
    std::array<ServerEntry, kServerSlotCount> Servers;
    std::uint32_t aserv = 0; // the active slot, 0..4

    friend bool operator==(const SettingsRecord&, const SettingsRecord&) = default;
};

} // namespace orvex
