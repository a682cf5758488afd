// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/shell/DeviceKind.h"
#include "resources/ControlId.h"

#include <QString>

class QWidget;

namespace orvex {

// The dialog's contents as the layout of `kind` gives them: every control
// named by its number (ControlName), each label the buddy of its control,
// and the lines of dashes between the identity, server and option blocks.
// The lists are empty; the dialog fills them.
QWidget* BuildPreferencesForm(DeviceKind kind, QWidget* parent);

} // namespace orvex
