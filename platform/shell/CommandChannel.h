// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "resources/CommandId.h"

#include <QObject>

class QWidget;

namespace orvex {

// The one way the shell reaches a window: soft-key presses, choices in the
// soft-key menus and the Done button arrive as command(); the Back
// key, once taken over, arrives as backKey(). Each window has at most one
// channel, created on first use and owned by the window.
class CommandChannel : public QObject {
    Q_OBJECT
public:
    // Null for a null window.
    static CommandChannel* Of(QWidget* window);

    void Send(CommandId command);
    void SendBackKey();

signals:
    void command(orvex::CommandId command);
    void backKey();

private:
    explicit CommandChannel(QWidget* window);
};

} // namespace orvex
