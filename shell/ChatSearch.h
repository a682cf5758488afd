// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/html/HtmlView.h"

#include <QLineEdit>
#include <QPointer>

#include <functional>

namespace orvex {

// The desktop's search in the shown chat: while it is open every match of
// its text is marked, Enter goes to the next one (from the top again after
// the last) and Escape closes it, taking the marks away.
class ChatSearch : public QLineEdit {
    Q_OBJECT
public:
    using ViewSource = std::function<HtmlView*()>;

    ChatSearch(ViewSource shownView, QWidget* parent);

    void Open();
    void Close();
    void FindNext();
    int MatchCount() const { return matchCount_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void MarkMatches();

    ViewSource shownView_;
    QPointer<HtmlView> markedView_; // its tab may close meanwhile
    int matchCount_ = 0;
};

} // namespace orvex
