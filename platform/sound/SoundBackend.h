// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/sound/SoundPlayer.h"

#include <QUrl>

namespace orvex {

// The player that the sound module makes, on Qt Multimedia. The module is
// loaded with the first sound, so that a program whose sound stays off never
// maps Qt Multimedia and the audio libraries under it (about 1.5 MiB
// resident).
class SoundBackend : public SoundPlayer {
public:
    // What the last request ended up with: the file, or the built-in chime
    // once a file has failed to load.
    virtual QUrl CurrentSource() const = 0;
    virtual bool IsLoading() const = 0;
};

// The module's one entry, found by this name. The caller owns the player and
// keeps the module loaded while it lives; `builtIn` is the chime's address.
using MakeSoundBackend = SoundBackend* (*)(const QUrl& builtIn);
inline constexpr char kMakeSoundBackendName[] = "orvex_make_sound_backend";

} // namespace orvex
