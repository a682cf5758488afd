// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window's parts go, and where the keyboard goes.
#include "shell/ClientWindow.h"

#include "conversation/views/TabBar.h"
#include "platform/html/HtmlView.h"
#include "settings/ClientSettings.h"
#include "shell/DesktopFrame.h"
#include "shell/MobileFrame.h"

#include <QChildEvent>
#include <QLineEdit>
#include <QResizeEvent>

namespace orvex {

void ClientWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The soft keys keep their own strip; the rest is the client area.
    LayOut(contentsRect().width(), contentsRect().height());
}

// On the handheld the first size notification still counted the room of the
// menu bar at the bottom, so the first layout took one input line's height
// off it. The soft-key bar here keeps its own strip outside the client area
// from the start, so every size is used as given; taking the line off as
// well would leave an empty band under the input line until the next resize.
void ClientWindow::LayOut(int width, int height) {
    metrics_.clientSize = QSize(width, height);
    if (desktop_) {
        if (widthRule_.Follow(width)) {
            ShowChosenLayout(widthRule_.Mobile());
            return;
        }
        if (MobileShown())
            mobile_->LayOut(rect());
        else
            desktop_->LayOut(contentsRect());
        return;
    }
    for (std::uint32_t i = 0; i < tabs_.List().Count(); ++i) {
        if (HtmlView* view = tabs_.TabViewAt(i))
            view->setGeometry(tabs_.ViewGeometry());
    }
    if (inputLine_ != nullptr) {
        const int lineHeight = metrics_.inputLineHeight;
        inputLine_->setGeometry(0, height - lineHeight, width, lineHeight);
        inputLine_->show();
    }
    if (tabs_.strip != nullptr) {
        tabs_.strip->resize(width, StripHeight);
        tabs_.strip->show();
    }
}

void ClientWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        HandleFocus();
        // What was held for the desktop is before the user now.
        controller_->ForgetNotices();
    }
    // A new theme: the window hears of it before its children take the new
    // palette, so the views are written again once they have.
    if (event->type() == QEvent::PaletteChange)
        QMetaObject::invokeMethod(
            this, [this] { tabs_.RestyleViews(); }, Qt::QueuedConnection);
}

void ClientWindow::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    HandleFocus();
}

void ClientWindow::HandleFocus() {
    if (inputLine_ == nullptr)
        return;
    // Predictive text when T9 is on, letter by letter otherwise. A Pocket
    // PC's on-screen keyboard is the compositor's business.
    if (metrics_.IsSmartphone())
        inputLine_->setInputMethodHints(Settings().T9 ? Qt::ImhNone : Qt::ImhNoPredictiveText);
    inputLine_->setFocus();
}

void ClientWindow::childEvent(QChildEvent* event) {
    QWidget::childEvent(event);
    // Chat views come and go with their tabs; each is polished once before
    // it is first shown, which is when its menu requests can start.
    if (event->type() != QEvent::ChildPolished)
        return;
    if (auto* view = qobject_cast<HtmlView*>(event->child())) {
        connect(view, &HtmlView::contextMenuRequested, this, &ClientWindow::OpenChatViewMenu,
                Qt::UniqueConnection);
        connect(view, &HtmlView::linkActivated, this, &ClientWindow::OpenChatLink,
                Qt::UniqueConnection);
        connect(view, &QTextEdit::selectionChanged, this, &ClientWindow::RefreshCommandStates,
                Qt::UniqueConnection);
    }
}

} // namespace orvex
