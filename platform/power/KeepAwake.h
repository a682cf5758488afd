#pragma once

namespace orvex {

// Keeps the machine from going idle (screen saver, suspend) while the user
// is connected but not touching it.
class KeepAwake {
public:
    virtual ~KeepAwake() = default;

    // Counts as user activity for the idle timer. Returns at once and fails
    // silently: staying awake is a convenience, never worth an error.
    virtual void ResetIdleTime() = 0;
};

} // namespace orvex
