// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QMap>

#include <cstdint>
#include <optional>

namespace orvex {

// The capabilities this client asks for whenever a server offers them; each
// only changes what the server sends, and the handlers understand it all.
// "sasl" is asked for apart, only when the slot has a login.
inline const QByteArrayList kWantedCapabilities = {
    "multi-prefix", "server-time", "message-tags",  "away-notify",      "account-notify",
    "extended-join", "chghost",    "cap-notify",    "userhost-in-names", "znc.in/self-message",
};

// A server lists its capabilities in a few lines of a few dozen names; a
// listing past either limit is not taken at all (lines of one CAP LS reply,
// names offered in all).
inline constexpr int kLongestCapabilityListing = 100;
inline constexpr qsizetype kMostCapabilities = 1000;

// "a b=c -d": name to value (empty when it has none). A name that a list of
// changes marks as gone ("-d") comes without its "-"; ACK lists use that.
QMap<QByteArray, QByteArray> ParseCapabilityList(QByteArrayView list);

// The names of a "-d" in the list: what an ACK turns off.
QByteArrayList RemovedCapabilities(QByteArrayView list);

// The SASL mechanisms an offer names ("sasl=PLAIN,EXTERNAL"); an offer
// without a value (CAP 3.1 servers) may speak any, so mechanism is asked.
bool OffersMechanism(const QMap<QByteArray, QByteArray>& offered, QByteArrayView mechanism);

// The value of an "sts" offer ("port=6697,duration=2592000"): each key
// absent, or not a number it may be, is none; keys unknown are left out.
struct StsOffer {
    std::optional<std::uint16_t> port;
    std::optional<std::int64_t> duration; // seconds
};
StsOffer ParseStsOffer(QByteArrayView value);

} // namespace orvex
