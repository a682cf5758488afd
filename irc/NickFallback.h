// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace orvex {

// How many nicks registration tries in all without alternatives of the
// user's, the user's own counted.
inline constexpr int kNickTries = 4;

// The nick to try after `refused` earlier ones were refused (1 to
// kNickTries - 1): "_" appended, then "__", then a digit. With a nick length
// known the nick is cut so that the ending still fits.
QString FallbackNick(const QString& nick, int refused, qsizetype nickLength);

// How many nicks registration tries with the user's alternatives: the own
// nick, each alternative, then the fallbacks of the own nick.
int NickTries(const QStringList& alternatives);

// The nick to try after `refused` were refused (1 to NickTries - 1): the
// user's alternatives in their order, then FallbackNick of the own nick.
QString NextNick(const QString& nick, const QStringList& alternatives, int refused,
                 qsizetype nickLength);

} // namespace orvex
