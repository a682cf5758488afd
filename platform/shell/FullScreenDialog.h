#pragma once

class QDialog;

namespace orvex {

// Makes `dialog` cover the window it belongs to (its parent's window: the
// main window on a desktop, which stands in for the handheld's screen), or
// its screen's available area when it has no parent, and gives it a strip
// at the top with a "Done" button whose press arrives as command 1 (OK)
// through the dialog's CommandChannel. The input panel is the
// compositor's business, so nothing is done about it. False for a null
// dialog.
bool MakeDialogFullScreen(QDialog* dialog);

} // namespace orvex
