// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

namespace orvex {

enum class DeviceKind { PocketPC, Smartphone };

// "Smartphone" in any letter case is a Smartphone; anything else, the
// empty text included, is a Pocket PC.
DeviceKind DeviceKindOf(QStringView platformType);

// The kind of this device, from the ORVEX_PLATFORM environment variable
// (the platform-type string); decided once at start by the caller.
DeviceKind DetectDeviceKind();

} // namespace orvex
