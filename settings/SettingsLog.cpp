#include "settings/SettingsLog.h"

namespace orvex {

Q_LOGGING_CATEGORY(lcSettings, "orvex.settings", QtWarningMsg)

} // namespace orvex
