// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/DisplayMetrics.h"

namespace orvex {

// Any kind other than Smartphone gets 24; clientSize starts as an invalid QSize.
DisplayMetrics::DisplayMetrics(DeviceKind deviceKind)
    : kind(deviceKind), inputLineHeight(deviceKind == DeviceKind::Smartphone ? 20 : 24) {}

} // namespace orvex
