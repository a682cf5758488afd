// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "resources/CommandId.h"
#include "resources/TimerId.h"

#include <QSize>
#include <QStringList>

class QAction;
class QLineEdit;
class QWidget;

namespace orvex {

// What the tabs need of the main window that holds them.
class TabSetOwner {
public:
    virtual ~TabSetOwner() = default;

    // Parent of the chat views and the tab strip, and its usable area.
    virtual QWidget* ViewParent() = 0;
    virtual QSize ClientSize() const = 0;
    virtual QLineEdit* InputLine() = 0;
    virtual int InputLineHeight() const = 0;
    virtual bool AutoScroll() const = 0;
    virtual bool IsConnected() const = 0;
    virtual bool IsConnecting() const = 0;
    // Starts (or restarts) a timer of the main window.
    virtual void StartTimer(TimerId timer, int periodMs) = 0;
    // The item of the soft-key menus that sends `command`; null when none.
    virtual QAction* FindMenuItem(CommandId command) = 0;
    // The last-messages history, oldest first.
    virtual QStringList History() const = 0;
};

} // namespace orvex
