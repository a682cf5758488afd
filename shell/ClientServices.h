// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "irc/DataConnection.h"
#include "platform/notify/Notifier.h"
#include "platform/power/KeepAwake.h"
#include "platform/sound/SoundPlayer.h"

#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>

namespace orvex {

// The platform backends the main window uses, so that a test can give its
// own. Null players mean the real ones.
struct ClientServices {
    // Empty: the platform's own link manager.
    DataConnection::Establish establishLink;
    DataConnection::Release releaseLink;
    std::unique_ptr<SoundPlayer> sound;
    std::unique_ptr<KeepAwake> keepAwake;
    std::unique_ptr<Notifier> notifier;
    // Hands a link of the chat to the desktop; empty: QDesktopServices.
    std::function<void(const QUrl&)> openLink;
    // How long Quit waits for its QUIT to be written before it closes anyway.
    std::chrono::milliseconds quitWaitLimit{10000};
};

} // namespace orvex
