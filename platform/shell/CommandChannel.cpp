// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/CommandChannel.h"

#include <QWidget>

namespace orvex {

CommandChannel::CommandChannel(QWidget* window) : QObject(window) {}

CommandChannel* CommandChannel::Of(QWidget* window) {
    if (window == nullptr)
        return nullptr;
    // Looks at direct children only, so the channel of a dialog inside this window is not mistaken
    // for the window's own.
    if (auto* channel = window->findChild<CommandChannel*>(QString(), Qt::FindDirectChildrenOnly))
        return channel;
    // Becomes a child of the window, which is how the next call finds it.
    return new CommandChannel(window);
}

void CommandChannel::Send(CommandId sent) {
    emit command(sent);
}

void CommandChannel::SendBackKey() {
    emit backKey();
}

} // namespace orvex
