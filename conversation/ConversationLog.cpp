// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversation/ConversationLog.h"

namespace orvex {

Q_LOGGING_CATEGORY(lcConversation, "orvex.conversation", QtWarningMsg)

} // namespace orvex
