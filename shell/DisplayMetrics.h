// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/shell/DeviceKind.h"

#include <QSize>

namespace orvex {

// The device kind of one main window and the layout sizes that follow from
// it. The window owns it and hands it to whoever lays out its parts.
struct DisplayMetrics {
    explicit DisplayMetrics(DeviceKind deviceKind);

    bool IsSmartphone() const { return kind == DeviceKind::Smartphone; }

    DeviceKind kind;
    int inputLineHeight; // 20 on Smartphone, 24 on Pocket PC
    // The window's usable area: its contents when it is created, then its
    // client area at each resize.
    QSize clientSize;
};

} // namespace orvex
