// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ShellLog.h"

namespace orvex {

Q_LOGGING_CATEGORY(lcShell, "orvex.shell", QtWarningMsg)

} // namespace orvex
