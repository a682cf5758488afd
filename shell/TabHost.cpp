// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TabHost.h"

#include "platform/shell/CommandActions.h"
#include "shell/DesktopFrame.h"
#include "shell/ClientWindow.h"

namespace orvex {

QWidget* TabHost::ViewParent() {
    return &window_;
}

QSize TabHost::ClientSize() const {
    return window_.Metrics().clientSize;
}

QLineEdit* TabHost::InputLine() {
    return window_.inputLine;
}

int TabHost::InputLineHeight() const {
    return window_.Metrics().inputLineHeight;
}

bool TabHost::AutoScroll() const {
    return window_.autoScroll;
}

bool TabHost::IsConnected() const {
    return window_.session.IsConnected();
}

bool TabHost::IsConnecting() const {
    return window_.session.IsConnecting();
}

void TabHost::StartTimer(TimerId timer, int periodMs) {
    window_.StartTimer(timer, periodMs);
}

QAction* TabHost::FindMenuItem(CommandId command) {
    return window_.Actions().Find(command);
}

std::optional<QRect> TabHost::ViewArea() const {
    if (const DesktopFrame* desktop = window_.Desktop())
        return desktop->ViewArea();
    return std::nullopt;
}

void TabHost::ShownTabChanged() {
    window_.RefreshCommandStates();
    window_.RefreshDesktop();
}

QStringList TabHost::History() const {
    return window_.session.RecentLines();
}

void TabHost::LineShown(const QString& tab, const QString& fragment) {
    window_.LogLine(tab, fragment);
}

} // namespace orvex
