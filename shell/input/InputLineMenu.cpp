// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/input/InputLineMenu.h"

#include "platform/shell/MenuBuilder.h"
#include "platform/shell/TapAndHold.h"
#include "shell/input/InputLine.h"

#include <QAction>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>

namespace orvex {
namespace {

constexpr PopupRef kInputLinePopup{MenuId::ContextMenus, 1};

struct Selection {
    int start;
    int end;
};

// Without a selection both ends are the caret, as an edit control reports it.
Selection SelectionOf(const QLineEdit& inputLine) {
    if (!inputLine.hasSelectedText())
        return {inputLine.cursorPosition(), inputLine.cursorPosition()};
    return {inputLine.selectionStart(), inputLine.selectionEnd()};
}

// A press that turns out to be a tap-and-hold has already reached the edit
// control, which dropped its selection and moved the caret. The selection as
// it was before the press is put back before the menu reads it, so that Cut,
// Copy and Delete act on what the user had selected.
class SelectionBeforePress : public QObject {
public:
    explicit SelectionBeforePress(QLineEdit& inputLine) : QObject(&inputLine), line_(inputLine) {}

    // Filters installed later see an event first: this one goes in after the
    // gesture's, which swallows the presses it takes.
    void Install() { line_.installEventFilter(this); }

    void Restore() {
        if (kept_.start != kept_.end)
            line_.setSelection(kept_.start, kept_.end - kept_.start);
        else
            line_.setCursorPosition(kept_.start);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress)
            kept_ = SelectionOf(line_);
        return false;
    }

private:
    QLineEdit& line_;
    Selection kept_{0, 0};
};

} // namespace

void GrayInputLineCommands(const QLineEdit& inputLine, const CommandGraying& gray) {
    const Selection selection = SelectionOf(inputLine);
    const bool nothingSelected = selection.start == selection.end;
    gray(CommandId::Undo, !inputLine.isUndoAvailable());
    gray(CommandId::SelectAllInput,
         selection.start == 0 && selection.end == inputLine.text().size());
    for (CommandId command : {CommandId::DeleteSelection, CommandId::Cut, CommandId::Copy})
        gray(command, nothingSelected);
}

std::unique_ptr<QMenu> BuildInputLineMenu(const QLineEdit& inputLine, QWidget* owner) {
    std::unique_ptr<QMenu> menu = BuildPopupMenu(kInputLinePopup, owner);
    if (!menu)
        return menu;
    GrayInputLineCommands(inputLine, [&menu](CommandId command, bool grayed) {
        GrayCommand(*menu, command, grayed);
    });
    return menu;
}

// The chosen item's action runs its command.
void OpenInputLineMenu(QLineEdit& inputLine, QPoint globalPos) {
    QWidget* window = inputLine.window();
    std::unique_ptr<QMenu> menu = BuildInputLineMenu(inputLine, window);
    if (!menu)
        return;
    window->activateWindow();
    menu->exec(globalPos);
    menu.reset();
    inputLine.setFocus();
}

void SetUpInputLine(QLineEdit& inputLine, DeviceKind kind) {
    inputLine.setMaxLength(kInputLineMaxLength);
    // The phone has no pointer; the other layouts open the menu by a long
    // press or a right click.
    if (kind == DeviceKind::Smartphone)
        return;
    auto* beforePress = new SelectionBeforePress(inputLine);
    TapAndHold::Watch(&inputLine, [&inputLine, beforePress](int gesture, QPoint point) {
        if (gesture != kTapAndHoldGesture)
            return;
        beforePress->Restore();
        OpenInputLineMenu(inputLine, inputLine.mapToGlobal(point));
    });
    beforePress->Install();
}

} // namespace orvex
