// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "resources/CommandId.h"
#include "resources/TimerId.h"

#include <QRect>
#include <QSize>
#include <QStringList>

#include <optional>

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
    // Every fragment a tab was given, in order, as the list took it.
    virtual void LineShown(const QString& /*tab*/, const QString& /*fragment*/) {}
    // Where the chat views go when the owner lays out more beside them than
    // the strip and the input line; none puts them between those two.
    virtual std::optional<QRect> ViewArea() const { return std::nullopt; }
    // Another tab is shown (or the shown one shown again).
    virtual void ShownTabChanged() {}
};

} // namespace orvex
