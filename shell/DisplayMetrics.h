#pragma once

#include "platform/shell/DeviceKind.h"

namespace orvex {

// Process-wide layout values, written and read on the UI thread only.
extern bool isSmartphone;
extern int inputLineHeight; // 20 on Smartphone, 24 on Pocket PC
// The main window's usable area: the screen's work area at start, then the
// window's own client area.
extern int clientWidth;
extern int clientHeight;

// Decides the device kind for the rest of the run (tests call it once per
// window they build).
void SetDeviceKind(DeviceKind kind);
// The kind decided by SetDeviceKind.
DeviceKind DeviceKindNow();

} // namespace orvex
