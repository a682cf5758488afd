// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/dialogs/QuestionDialog.h"

#include "platform/shell/SoftKeyBar.h"

#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace orvex {

// Builds a modal question whose answer is one flag, false until the action's command arrives. A
// derived constructor checks IsSetUp, adds its lines from top to bottom and calls PlaceOverOwner
// last, since the height is measured from the lines present by then. HandleCommand records the
// answer before it ends the dialog.
QuestionDialog::QuestionDialog(DialogKind dialog, CommandId action, DeviceKind kind,
                               const QString& caption, QWidget* parent)
    : HandheldDialog(kind, caption, parent), action_(action) {
    setModal(true);
    if (SoftKeyBar::Create(this, SoftKeyBarFor(DialogResources(dialog), kind)) == nullptr)
        return;
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(LayoutMargin(), LayoutMargin(), LayoutMargin(), LayoutMargin());
    layout_->setSpacing(LayoutSpacing());
}

QLabel* QuestionDialog::AddLine(const QString& text) {
    auto* label = new QLabel(text, this);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // Without a layout the label is still made as a child and returned, so callers need no null
    // check.
    if (layout_ != nullptr)
        layout_->addWidget(label);
    return label;
}

QLabel* QuestionDialog::AddQuestion(const QString& text, ControlId id) {
    QLabel* question = AddLine(text);
    SetControlId(question, id);
    QFont bold = question->font();
    bold.setBold(true);
    question->setFont(bold);
    return question;
}

void QuestionDialog::PlaceOverOwner() {
    const QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    const QRect area = owner != nullptr      ? owner->geometry()
                       : screen() != nullptr ? screen()->availableGeometry()
                                             : QRect(0, 0, 240, 320);
    setFixedWidth(area.width());
    // Wrapped labels make the height depend on the width, so it is asked for at the final width.
    // Taller text is limited below: 400 wanted in an area 320 high gives 320.
    const int wanted = hasHeightForWidth() ? heightForWidth(area.width()) : sizeHint().height();
    const QSize size(area.width(), std::min(wanted, area.height()));
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, area));
}

void QuestionDialog::HandleCommand(CommandId command) {
    if (command != action_ && command != CommandId::DialogCancel)
        return;
    accepted_ = command == action_;
    EndDialog();
}

} // namespace orvex
