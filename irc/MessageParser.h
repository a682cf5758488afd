// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "irc/IrcMessage.h"

#include <QByteArrayView>
#include <optional>

namespace orvex {

// One line as the line reader cut it (no CR LF, within the length limit)
// becomes a message: optional "@tags", optional ":source", the command and
// its parameters, any number of blanks between them. Nothing when the line
// holds no command.
std::optional<IrcMessage> ParseMessage(QByteArrayView line);

} // namespace orvex
