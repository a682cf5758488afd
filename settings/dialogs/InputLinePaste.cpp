// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/dialogs/InputLinePaste.h"

#include <QLineEdit>

#include <algorithm>

namespace orvex {

void PasteIntoInputLine(QLineEdit* inputLine, const QString& text) {
    if (inputLine == nullptr)
        return;
    const bool replacing = inputLine->hasSelectedText();
    const qsizetype start = replacing ? inputLine->selectionStart() : inputLine->cursorPosition();
    const qsizetype replaced = replacing ? inputLine->selectionLength() : 0;
    QString content = inputLine->text();
    const qsizetype room =
        std::max<qsizetype>(0, inputLine->maxLength() - (content.size() - replaced));
    const QString inserted = text.left(room);
    content.replace(start, replaced, inserted);
    // setText starts a new undo history, which is what keeps the paste
    // from being undone.
    inputLine->setText(content);
    inputLine->setCursorPosition(static_cast<int>(start + inserted.size()));
}

} // namespace orvex
