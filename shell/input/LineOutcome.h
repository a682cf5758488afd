// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <string_view>

namespace orvex {

class ClientContext;

// The line is done with: the input line is emptied.
void ClearInputLine(ClientContext& context);
// The line cannot be used as it is: the information beep, and it stays.
void RejectLine(ClientContext& context);

// True when a line can go to the server now. Otherwise a line that was meant
// to go out must not look sent: "System" says that there is no connection,
// and the input line is cleared as it would have been.
bool ConnectedOrReported(ClientContext& context);

void AppendSysLine(ClientContext& context, const QString& text);

} // namespace orvex
