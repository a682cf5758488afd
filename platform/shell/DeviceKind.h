// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

namespace orvex {

enum class DeviceKind { PocketPC, Smartphone, Desktop };

// "Smartphone" and "PocketPC" in any letter case are the two handheld
// layouts; anything else, the empty text included, is the desktop.
DeviceKind DeviceKindOf(QStringView platformType);

// The kind of this device, from the ORVEX_PLATFORM environment variable
// (the platform-type string); decided once at start by the caller.
DeviceKind DetectDeviceKind();

// Both handheld kinds: a full-screen window with soft keys.
inline bool IsHandheld(DeviceKind kind) {
    return kind != DeviceKind::Desktop;
}

} // namespace orvex
