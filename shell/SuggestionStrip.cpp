// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SuggestionStrip.h"

#include "shell/TouchSizes.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace orvex {
namespace {

// Turns a list of nicks into a row of buttons and emits chosen with the nick of the one tapped. An
// offer that differs from the last in nicks or width empties the row and builds it anew. One that
// repeats it leaves the buttons alone.
constexpr int kGap = 4;

} // namespace

SuggestionStrip::SuggestionStrip(QWidget* parent) : QWidget(parent), row_(new QHBoxLayout(this)) {
    setObjectName(QStringLiteral("nickSuggestions"));
    row_->setContentsMargins(kGap, 2, kGap, 2);
    row_->setSpacing(kGap);
    hide();
}

void SuggestionStrip::Offer(const QStringList& nicks, int width) {
    if (nicks == asked_ && width == askedWidth_)
        return;
    asked_ = nicks;
    askedWidth_ = width;
    // A tap's own button may be what goes: it is dropped once its click is over.
    while (QLayoutItem* item = row_->takeAt(0)) {
        if (QWidget* button = item->widget()) {
            button->hide();
            button->deleteLater();
        }
        // takeAt gave up the item, and deleting it does not delete its widget.
        delete item;
    }
    offered_.clear();
    // Starts with both side margins. At width 200, buttons 60 wide cost 64 each with their gap:
    // three reach 8 + 192 = 200 and fit, a fourth ends the row.
    int used = 2 * kGap;
    for (const QString& nick : nicks) {
        auto* button = new QPushButton(nick, this);
        button->setFocusPolicy(Qt::NoFocus);
        button->setMinimumSize(kTouchTarget, kTouchTarget);
        const int wanted = std::max(kTouchTarget, button->sizeHint().width()) + kGap;
        if (used + wanted > width) {
            delete button;
            break;
        }
        used += wanted;
        offered_.append(nick);
        row_->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, nick] { emit chosen(nick); });
    }
    row_->addStretch();
    setVisible(!offered_.isEmpty());
}

} // namespace orvex
