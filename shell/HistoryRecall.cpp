// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/HistoryRecall.h"

#include <QLineEdit>

namespace orvex {

// Walks a history list and writes its entries into an input line. Older starts or continues the
// walk towards index 0; Newer goes back and ends it with the saved draft. Both ask Browsing first,
// which takes text that differs from the last entry shown as the end of the walk.
bool HistoryRecall::Browsing(const QLineEdit& input) const {
    return index_ >= 0 && input.text() == shown_;
}

void HistoryRecall::Show(QLineEdit& input, const QString& text) {
    shown_ = text;
    input.setText(text);
    input.end(false);
}

void HistoryRecall::Older(QLineEdit& input, const QStringList& history) {
    if (!Browsing(input)) {
        draft_ = input.text();
        // One past the newest entry: with 3 entries the search starts at index 2.
        index_ = history.size();
    }
    for (qsizetype i = index_ - 1; i >= 0; --i) {
        if (!history[i].isEmpty()) {
            index_ = i;
            Show(input, history[i]);
            return;
        }
    }
}

void HistoryRecall::Newer(QLineEdit& input, const QStringList& history) {
    if (!Browsing(input))
        return;
    for (qsizetype i = index_ + 1; i < history.size(); ++i) {
        if (!history[i].isEmpty()) {
            index_ = i;
            Show(input, history[i]);
            return;
        }
    }
    index_ = -1;
    input.setText(draft_);
    input.end(false);
}

} // namespace orvex
