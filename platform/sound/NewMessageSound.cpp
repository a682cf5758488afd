// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound/NewMessageSound.h"

namespace orvex {

// The switch is tested first, so a chosen file stays silent while newMsgSound is false.
void PlayNewMessageSound(const SoundSettings& settings, SoundPlayer& player) {
    if (!settings.newMsgSound) {
        return;
    }
    if (!settings.sndFile.isEmpty()) {
        player.PlayFile(settings.sndFile);
        return;
    }
    player.PlayBuiltIn();
}

} // namespace orvex
