// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/dialogs/QuestionDialog.h"

namespace orvex {

// Asks "Send 12 lines to #chan?" before a pasted text goes out as that many
// messages, with the soft keys Send and Cancel.
class SendLinesDialog : public QuestionDialog {
    Q_OBJECT
public:
    SendLinesDialog(qsizetype lines, const QString& target, DeviceKind kind,
                    QWidget* parent = nullptr);
};

// Shows the dialog over `parent` until the user answers; true for Send.
bool AskToSendLines(qsizetype lines, const QString& target, DeviceKind kind, QWidget* parent);

} // namespace orvex
