// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "resources/ControlId.h"

#include <optional>

class QWidget;

namespace orvex {

struct Network;
struct SettingsRecord;

// What the form edits: the record's default identity and options, and the
// network whose first server the address fields show.
struct FormValues {
    SettingsRecord& record;
    Network& shown;
};

// Moves the fields the dialog edits between the values and the controls of
// `form` (found by number), in this order: FullName, Email, Nick, User,
// Address, Port, TLS, Password, Account, AccountPassword, ClientCertificate,
// T9, NewMsgSound, PreventSuspend, ShowColours, HighlightWords, Notify,
// ChatLogs, LinesKept, Language.
void FieldsToControls(const FormValues& values, const QWidget& form);

// None when every field was read; otherwise the control that could not be
// (the Port or Lines kept field, empty or not a 32-bit number), and the fields after it
// are left as they were.
std::optional<ControlId> ControlsToFields(const FormValues& values, const QWidget& form);

} // namespace orvex
