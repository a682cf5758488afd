// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/dialogs/SendLinesDialog.h"

#include "resources/TextId.h"

namespace orvex {

// Asks for a yes or no before a number of lines goes to a target, and turns the modal run into a
// bool. The soft keys and the accepted flag come from QuestionDialog.
SendLinesDialog::SendLinesDialog(qsizetype lines, const QString& target, DeviceKind kind,
                                 QWidget* parent)
    : QuestionDialog(DialogKind::SendLines, CommandId::SendLines, kind,
                     tr("Send Lines"), parent) {
    // Without the bar there is no layout to hold the question.
    if (!IsSetUp())
        return;
    AddQuestion(CountedTextWith(TextId::SendLinesQuestion, lines, {target}),
                ControlId::SendLinesQuestion);
    PlaceOverOwner();
}

bool AskToSendLines(qsizetype lines, const QString& target, DeviceKind kind, QWidget* parent) {
    SendLinesDialog dialog(lines, target, kind, parent);
    dialog.exec();
    return dialog.Accepted();
}

} // namespace orvex
