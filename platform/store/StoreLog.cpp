// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/store/StoreLog.h"

namespace orvex {

Q_LOGGING_CATEGORY(lcStore, "orvex.store", QtWarningMsg)

} // namespace orvex
