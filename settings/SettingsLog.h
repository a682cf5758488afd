// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

namespace orvex {

// Where the settings were loaded from and what could not be read or saved.
// Warnings show; info and debug only when QT_LOGGING_RULES turns them on
// (the README says how).
Q_DECLARE_LOGGING_CATEGORY(lcSettings)

} // namespace orvex
