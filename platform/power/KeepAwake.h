// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orvex {

// Keeps the system from suspending while held. The screen may still blank:
// only sleep is held off, never the screen saver.
class KeepAwake {
public:
    virtual ~KeepAwake() = default;

    // Takes or gives back the hold; asking for what is already so does
    // nothing. Returns at once and fails silently: staying awake is a
    // convenience, never worth an error.
    virtual void SetHeld(bool held) = 0;
};

} // namespace orvex
