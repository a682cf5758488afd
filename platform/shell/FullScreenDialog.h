// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/shell/DeviceKind.h"
#include "resources/Dialogs.h"
#include "resources/SoftKeyBarId.h"

class QDialog;

namespace orvex {

// The soft-key bar that `resource` gives the layout of `kind`. The desktop
// shows the Pocket PC bar, with OK and Cancel where that layout takes its OK
// from the title bar.
inline SoftKeyBarId SoftKeyBarFor(const DialogResource& resource, DeviceKind kind) {
    if (kind == DeviceKind::Smartphone)
        return resource.smartphoneBar;
    if (kind == DeviceKind::Desktop && resource.pocketPcBar == SoftKeyBarId::PocketPcDialog)
        return SoftKeyBarId::OkCancel;
    return resource.pocketPcBar;
}

// Makes `dialog` cover the window it belongs to (its parent's window: the
// main window on a desktop, which stands in for the handheld's screen), or
// its screen's available area when it has no parent, and gives it a strip
// at the top with a "Done" button whose press arrives as DialogOk
// through the dialog's CommandChannel. The input panel is the
// compositor's business, so nothing is done about it. False for a null
// dialog.
bool MakeDialogFullScreen(QDialog* dialog);

// The shape of a dialog in the layout of `kind`: full screen on the
// handhelds; on the desktop an ordinary window, sized to its contents when
// it is first shown (within bounds that keep a form readable) and centred
// over the window it belongs to. False for a null dialog.
bool ShapeDialog(QDialog* dialog, DeviceKind kind);

} // namespace orvex
