// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

namespace orvex {

// The settings file: where it is, and why it could not be opened or written.
// Warnings show; info and debug only when QT_LOGGING_RULES turns them on
// (the README says how).
Q_DECLARE_LOGGING_CATEGORY(lcStore)

} // namespace orvex
