// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace orvex {

class ClientContext;

namespace handle {

// The user's lines wait for the server's allowance: said in the shown tab,
// where they were typed.
void TypedLinesHeld(ClientContext& context, qsizetype waiting);
// The connection ended while they waited: they never went out, though they
// are shown as sent.
void TypedLinesUnsent(ClientContext& context, qsizetype count);

} // namespace handle
} // namespace orvex
