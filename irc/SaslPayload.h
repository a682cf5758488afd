// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayList>

namespace orvex {

// The AUTHENTICATE parameters that carry a PLAIN login: the account as both
// who logs in and whose rights are used, then the password, in base64, cut
// into pieces of 400 bytes; a "+" follows a last piece of exactly 400 so the
// server knows it was the last.
QByteArrayList SaslPlainMessages(const QByteArray& account, const QByteArray& password);

} // namespace orvex
