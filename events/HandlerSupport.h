// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "resources/TextFormat.h"

#include <QString>
#include <string>

namespace orvex {

class ClientContext;

// Shows a finished fragment in the named tab; dropped when there is none.
void ShowInTab(ClientContext& context, const QString& tabName, const QString& fragment);
void ShowInStatusTab(ClientContext& context, const QString& fragment);

// Exact, case-sensitive comparison with the nick in use this session (the
// stored nick until the session has one).
bool IsOwnNick(ClientContext& context, const QString& nick);

// The text names the user: the nick in use, or a highlight word of the
// settings, compared by the server's case mapping.
bool NamesTheUser(ClientContext& context, const QString& text);

} // namespace orvex
