// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orvex {

// What a CTCP VERSION answer tells about the system.
struct SystemVersion {
    int major = 0;
    int minor = 0;
    QString platformName;
};

// The kernel release's first two numbers and the machine name (the system
// name when there is none), from uname.
SystemVersion ReadSystemVersion();

// "6.1.0-18-amd64" gives 6 and 1; missing numbers are 0.
SystemVersion ParseRelease(const char* release);

} // namespace orvex
