#include "shell/input/InputLineMenu.h"

#include "events/ClientContext.h"
#include "platform/shell/CommandChannel.h"
#include "platform/shell/MenuBuilder.h"
#include "platform/shell/TapAndHold.h"
#include "shell/input/InputLine.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

namespace orvex {
namespace {

constexpr int kContextMenus = 134;
constexpr int kInputLinePopup = 1;
constexpr int kUndo = 57643;
constexpr int kCut = 57635;
constexpr int kCopy = 57634;
constexpr int kDelete = 40130;
constexpr int kSelectAll = 40131;

void Gray(const QMenu& menu, int command, bool grayed) {
    if (QAction* item = FindCommandAction(&menu, command))
        item->setEnabled(!grayed);
}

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

} // namespace

std::unique_ptr<QMenu> BuildInputLineMenu(const QLineEdit& inputLine, QWidget* owner) {
    std::unique_ptr<QMenu> menu = BuildPopupMenu(kContextMenus, kInputLinePopup, owner);
    if (!menu)
        return menu;
    const Selection selection = SelectionOf(inputLine);
    const bool nothingSelected = selection.start == selection.end;
    Gray(*menu, kUndo, !inputLine.isUndoAvailable());
    Gray(*menu, kSelectAll, selection.start == 0 && selection.end == inputLine.text().size());
    for (int command : {kDelete, kCut, kCopy})
        Gray(*menu, command, nothingSelected);
    return menu;
}

void OpenInputLineMenu(ClientContext& context, QPoint globalPos) {
    QLineEdit& inputLine = context.InputLine();
    QWidget* window = inputLine.window();
    std::unique_ptr<QMenu> menu = BuildInputLineMenu(inputLine, window);
    if (!menu)
        return;
    window->activateWindow();
    const int chosen = CommandOf(menu->exec(globalPos));
    menu.reset();
    if (chosen != 0)
        CommandChannel::Of(window)->Send(chosen);
    inputLine.setFocus();
}

void SetUpInputLine(ClientContext& context, DeviceKind kind) {
    QLineEdit& inputLine = context.InputLine();
    inputLine.setMaxLength(kInputLineMaxLength);
    if (kind != DeviceKind::PocketPC)
        return;
    TapAndHold::Watch(&inputLine, [&context, &inputLine](int gesture, QPoint point) {
        if (gesture == kTapAndHoldGesture)
            OpenInputLineMenu(context, inputLine.mapToGlobal(point));
    });
}

} // namespace orvex
