// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orvex {

// Plays short notification sounds. Both requests return at once; a sound
// still playing may be cut off by the next request. Neither reports failure:
// a notification that cannot be heard is not worth interrupting the user.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    // Plays a WAVE file by name. A file that cannot be played falls back to
    // the built-in sound, which stands in for the platform's default sound.
    virtual void PlayFile(const QString& path) = 0;

    // Plays the built-in new-message chime; no fallback when it cannot play.
    virtual void PlayBuiltIn() = 0;
};

} // namespace orvex
