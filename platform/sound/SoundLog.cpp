// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound/SoundLog.h"

namespace orvex {

Q_LOGGING_CATEGORY(lcSound, "orvex.sound", QtWarningMsg)

} // namespace orvex
