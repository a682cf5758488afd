// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/dialogs/HandheldDialog.h"

#include <QString>

class QLabel;
class QVBoxLayout;

namespace orvex {

// A question the user answers with the soft key of the action or Cancel:
// small and modal over the window it belongs to (not full screen, so there
// is no Done that could say yes by accident). Escape and closing the window
// are Cancel; other commands do nothing.
class QuestionDialog : public HandheldDialog {
    Q_OBJECT
public:
    // Whether the user pressed the action's key; false until then.
    bool Accepted() const { return accepted_; }

protected:
    // The bar of `dialog` for `kind`; its first key sends `action`.
    QuestionDialog(DialogKind dialog, CommandId action, DeviceKind kind, const QString& caption,
                   QWidget* parent);

    // False when the soft-key bar could not be made: the dialog then shows
    // nothing more, and any answer is Cancel.
    bool IsSetUp() const { return layout_ != nullptr; }
    // Texts come from outside (hosts, channel names, the network): shown,
    // never read as rich text. The question is in bold.
    QLabel* AddQuestion(const QString& text, ControlId id);
    QLabel* AddLine(const QString& text);
    // As wide as the window it belongs to, as tall as its text, centred on it.
    void PlaceOverOwner();

    void HandleCommand(CommandId command) override;

private:
    CommandId action_;
    QVBoxLayout* layout_ = nullptr;
    bool accepted_ = false;
};

} // namespace orvex
