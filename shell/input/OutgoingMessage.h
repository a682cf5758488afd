// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orvex {

class ClientContext;

// Sends `text` to `target` as a message and shows it as sent: in the tab
// `shownIn`, or when that is empty in "System" with the target named. The
// caller has made sure that the connection is up.
void SendMessage(ClientContext& context, const QString& target, const QString& text,
                 const QString& shownIn);

} // namespace orvex
