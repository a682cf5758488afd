// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "irc/IrcMessage.h"

#include <QDateTime>

#include <optional>

namespace orvex {

// When the server says the message was sent (its "time" tag, UTC in ISO
// 8601 with milliseconds, "2026-12-18T23:08:01.115Z"); nothing without a
// tag or with one that is no such time.
std::optional<QDateTime> ServerTimeOf(const IrcMessage& message);

} // namespace orvex
