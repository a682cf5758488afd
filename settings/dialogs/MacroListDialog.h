// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/shell/DeviceKind.h"
#include "resources/Dialogs.h"

#include <QPointer>
#include <QStringList>

class QLineEdit;
class QListWidget;
class QWidget;

namespace orvex {

class HandheldDialog;
class MacroListWindow;

// The macros, kept for the program's whole life, and their Macros List
// dialog, whose window exists only while it is shown. The stored list is
// read at construction and written each time the dialog closes; nothing is
// saved at destruction.
class MacroListDialog {
public:
    MacroListDialog(); // reads the stored macros
    ~MacroListDialog();
    MacroListDialog(const MacroListDialog&) = delete;
    MacroListDialog& operator=(const MacroListDialog&) = delete;

    // Appends a macro; it is stored when the dialog next closes. An empty
    // text is no macro and is left out.
    void AddMacro(const QString& text);

    const QStringList& Macros() const { return macros; }
    bool EditingLabel() const { return editingLabel; }

    // The line a pasted macro goes into; handed over before each show.
    void SetInputLine(QLineEdit* inputLine);

    // Shows the dialog modally and returns when it has ended, with its
    // result (0).
    int Exec(QWidget* parent, DeviceKind kind,
             const DialogResource& layout = DialogResources(DialogKind::MacrosList));
    // Shows the dialog modally over `parent` and returns at once; the window
    // deletes itself when it ends. For callers that run their own loop.
    HandheldDialog* Open(QWidget* parent, DeviceKind kind,
                         const DialogResource& layout = DialogResources(DialogKind::MacrosList));
    // The dialog's window while it is shown; null before and after.
    HandheldDialog* Window() const;

private:
    friend class MacroListWindow;

    void LoadMacros();
    // Rebuilds the list from the dialog's items and stores it; false when
    // the store refused the write.
    bool SaveMacros(const QListWidget& list);
    HandheldDialog* CreateWindow(QWidget* parent, DeviceKind kind, const DialogResource& layout);

    QStringList macros;
    bool editingLabel = false;
    QPointer<QLineEdit> inputLine_;
    QPointer<MacroListWindow> window_;
};

} // namespace orvex
