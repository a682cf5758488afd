// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TabHost.h"

#include "platform/shell/CommandActions.h"
#include "shell/DesktopFrame.h"
#include "shell/MobileFrame.h"
#include "shell/ClientWindow.h"

namespace orvex {

// Answers the tabs' questions and passes on their reports by forwarding to the one window it
// refers to. It keeps no state of its own, so an answer is what the window says at that moment,
// and the window must outlive this object.
QWidget* TabHost::ViewParent() {
    return &window_;
}

QSize TabHost::ClientSize() const {
    return window_.Metrics().clientSize;
}

QLineEdit* TabHost::InputLine() {
    return window_.InputLine();
}

int TabHost::InputLineHeight() const {
    return window_.Metrics().inputLineHeight;
}

bool TabHost::AutoScroll() const {
    return window_.AutoScroll();
}

bool TabHost::IsConnected() const {
    return window_.Session().IsConnected();
}

bool TabHost::IsConnecting() const {
    return window_.Session().IsConnecting();
}

void TabHost::StartTimer(TimerId timer, int periodMs) {
    window_.Controller().StartTimer(timer, periodMs);
}

QAction* TabHost::FindMenuItem(CommandId command) {
    return window_.Actions().Find(command);
}

// The Mobile frame is asked first, then the desktop frame if there is one. With neither, the
// result is empty, so callers must be ready to have no area.
std::optional<QRect> TabHost::ViewArea() const {
    if (window_.MobileShown())
        return window_.Mobile()->ViewArea();
    if (const DesktopFrame* desktop = window_.Desktop())
        return desktop->ViewArea();
    return std::nullopt;
}

void TabHost::ShownTabChanged() {
    window_.RefreshCommandStates();
    window_.RefreshDesktop();
}

QStringList TabHost::History() const {
    return window_.Session().RecentLines();
}

void TabHost::LineShown(const QString& tab, const QString& fragment) {
    window_.Controller().LogLine(tab, fragment);
}

} // namespace orvex
