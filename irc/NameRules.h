// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QtGlobal>

namespace orvex {

// What a server may call a nick or a channel. A name outside these rules can
// only come from a broken or hostile server, and is never taken as ours.

// The longest nick of a server that does not announce its own (NICKLEN).
inline constexpr qsizetype kLongestNick = 64;
inline constexpr qsizetype kLongestChannel = 200;

// Not empty, at most maxLength bytes, no leading "#", "&", ":", "-" or digit,
// and no blank, control character or ",*?!@." anywhere.
bool IsValidNick(QByteArrayView nick, qsizetype maxLength = kLongestNick);

// One of the channel types ("#" unless the server names others) and at least
// one more byte, at most kLongestChannel in all, and no blank, comma, colon
// or control character.
bool IsChannelName(QByteArrayView name, QByteArrayView channelTypes = "#");

} // namespace orvex
