// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orvex {

// How many nicks registration tries in all, the user's own counted.
inline constexpr int kNickTries = 4;

// The nick to try after `refused` earlier ones were refused (1 to
// kNickTries - 1): "_" appended, then "__", then a digit. With a nick length
// known the nick is cut so that the ending still fits.
QString FallbackNick(const QString& nick, int refused, qsizetype nickLength);

} // namespace orvex
