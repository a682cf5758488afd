// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/shell/DeviceKind.h"
#include "resources/Dialogs.h"
#include "resources/SoftKeyBarId.h"

class QDialog;

namespace orvex {

// The soft-key bar that `resource` gives the layout of `kind`.
inline SoftKeyBarId SoftKeyBarFor(const DialogResource& resource, DeviceKind kind) {
    return kind == DeviceKind::Smartphone ? resource.smartphoneBar : resource.pocketPcBar;
}

// Makes `dialog` cover the window it belongs to (its parent's window: the
// main window on a desktop, which stands in for the handheld's screen), or
// its screen's available area when it has no parent, and gives it a strip
// at the top with a "Done" button whose press arrives as DialogOk
// through the dialog's CommandChannel. The input panel is the
// compositor's business, so nothing is done about it. False for a null
// dialog.
bool MakeDialogFullScreen(QDialog* dialog);

} // namespace orvex
