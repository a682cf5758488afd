// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

namespace orvex {

// The tabs: what is refused and why.
// Warnings show; info and debug only when QT_LOGGING_RULES turns them on
// (the README says how).
Q_DECLARE_LOGGING_CATEGORY(lcConversation)

} // namespace orvex
