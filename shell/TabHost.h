// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversation/views/TabSetOwner.h"

namespace orvex {

class ClientWindow;

// The main window as the tabs see it. Kept apart from the window because the
// tabs and the event handlers ask for the input line and the timers in
// different shapes.
class TabHost final : public TabSetOwner {
public:
    explicit TabHost(ClientWindow& window) : window_(window) {}

    QWidget* ViewParent() override;
    QSize ClientSize() const override;
    QLineEdit* InputLine() override;
    int InputLineHeight() const override;
    bool AutoScroll() const override;
    bool IsConnected() const override;
    bool IsConnecting() const override;
    void StartTimer(TimerId timer, int periodMs) override;
    QAction* FindMenuItem(CommandId command) override;
    QStringList History() const override;
    std::optional<QRect> ViewArea() const override;
    void ShownTabChanged() override;
    void LineShown(const QString& tab, const QString& fragment) override;

private:
    ClientWindow& window_;
};

} // namespace orvex
