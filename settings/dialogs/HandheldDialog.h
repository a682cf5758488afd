// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/shell/DeviceKind.h"
#include "platform/shell/FullScreenDialog.h"
#include "resources/CommandId.h"
#include "resources/ControlId.h"
#include "resources/Dialogs.h"
#include "resources/SoftKeyBarId.h"

#include <QDialog>

#include <array>
#include <cstddef>

namespace orvex {

// A modal dialog of the shell in the layout of one device kind: full screen
// with Done on the handhelds, an ordinary window on the desktop; a soft-key
// bar, controls known by number (their objectName), and every command, Done
// and Cancel included, arriving at HandleCommand.
class HandheldDialog : public QDialog {
    Q_OBJECT
public:
    // The control numbered `id`; null when the dialog has none.
    QWidget* Control(ControlId id) const;
    DeviceKind Kind() const { return kind_; }

    // Escape on Pocket PC and the window's close button are Cancel.
    void reject() override;

protected:
    HandheldDialog(DeviceKind kind, const QString& caption, QWidget* parent);

    // Full screen with Done (an ordinary window on the desktop), then
    // soft-key bar `bar`. False when the bar
    // cannot be created; the caller then stops its set-up, so the dialog
    // shows nothing more.
    bool SetUpShell(SoftKeyBarId bar);

    // Margins and spacing of this device kind's layout, for the content's
    // layouts.
    int LayoutMargin() const;
    int LayoutSpacing() const;

    virtual void HandleCommand(CommandId command) = 0;

    // Every dialog ends with result 0.
    void EndDialog() { done(0); }

    static void SetControlId(QWidget* control, ControlId id);

private:
    DeviceKind kind_;
};

// One row of a dialog's command table.
template <class Dialog> struct CommandEntry {
    CommandId command;
    void (Dialog::*handler)();
};

// Runs the handler of `command`; commands the table does not list do
// nothing.
template <class Dialog, std::size_t N>
void RunCommand(const std::array<CommandEntry<Dialog>, N>& table, Dialog& dialog,
                CommandId command) {
    for (const CommandEntry<Dialog>& entry : table) {
        if (entry.command == command) {
            (dialog.*entry.handler)();
            return;
        }
    }
}

} // namespace orvex
