// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/sound/SoundPlayer.h"

#include <QString>

namespace orvex {

// The two settings that decide the new-message sound.
struct SoundSettings {
    bool newMsgSound = false; // "NewMsgSound"
    QString sndFile;          // "SndFile"; empty means the built-in chime
};

// Called after a new message is shown: nothing when the sound is switched
// off, else the chosen file, else the built-in chime. Returns at once.
void PlayNewMessageSound(const SoundSettings& settings, SoundPlayer& player);

} // namespace orvex
