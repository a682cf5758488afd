// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

namespace orvex {

// Start-up and the single instance: the lock, the window of the first instance.
// Warnings show; info and debug only when QT_LOGGING_RULES turns them on
// (the README says how).
Q_DECLARE_LOGGING_CATEGORY(lcShell)

} // namespace orvex
