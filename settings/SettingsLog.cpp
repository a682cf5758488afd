// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsLog.h"

namespace orvex {

Q_LOGGING_CATEGORY(lcSettings, "orvex.settings", QtWarningMsg)

} // namespace orvex
