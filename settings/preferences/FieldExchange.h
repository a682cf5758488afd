// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "resources/ControlId.h"

#include <optional>

class QWidget;

namespace orvex {

class ClientSettings;

// Moves the fields the dialog edits between the settings and the controls
// of `form` (found by number), in this order: FullName, Email, Nick, User,
// Server, Port, TLS, pwd, T9, NewMsgSound, PreventSuspend, ShowColours,
// HighlightWords, Notify, ChatLogs, LinesKept.
void FieldsToControls(const ClientSettings& settings, const QWidget& form);

// None when every field was read; otherwise the control that could not be
// (the Port or Lines kept field, empty or not a 32-bit number), and the fields after it
// are left as they were.
std::optional<ControlId> ControlsToFields(ClientSettings& settings, const QWidget& form);

} // namespace orvex
