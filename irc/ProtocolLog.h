// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QLoggingCategory>

namespace orvex {

// "orvex.irc": what the connection does (attempts, endings). "orvex.irc.raw":
// every line sent and received. Both are quiet unless enabled, for example
// with QT_LOGGING_RULES="orvex.irc*.debug=true".
Q_DECLARE_LOGGING_CATEGORY(ircLog)
Q_DECLARE_LOGGING_CATEGORY(ircRawLog)

// The line as the raw log shows it: the parameters of PASS, OPER's
// password and every AUTHENTICATE payload are replaced by "****".
QByteArray MaskedForLog(QByteArrayView line);

} // namespace orvex
