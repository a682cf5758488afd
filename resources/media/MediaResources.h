// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orvex {

// Paths of the program's built-in media in Qt's resource system. Going through
// these functions is what links the resources into a program, so callers never
// spell the paths themselves.
QString BuiltInSoundPath(); // the new-message chime, a PCM WAVE file
QString AppIconPath();      // the application icon, 64x64 PNG

} // namespace orvex
