// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/SystemVersion.h"

#include <sys/utsname.h>

#include <cctype>

namespace orvex {
namespace {

// The platform's own answer when the system names no platform.
constexpr const char* kUnnamedPlatform = "Generic CE Device";

// Moves the caller's pointer past the digits it reads, which is how ParseRelease finds the "."
// next. Without a digit it gives 0 and moves nothing.
int ReadNumber(const char*& text) {
    int value = 0;
    // The limit is tested before each digit, so the value stays at or below 999999 and cannot
    // overflow: "1234567" gives 123456 and leaves "7". The cast keeps negative chars out of
    // isdigit, where they are undefined.
    while (std::isdigit(static_cast<unsigned char>(*text)) && value < 100000)
        value = value * 10 + (*text++ - '0');
    return value;
}

} // namespace

SystemVersion ParseRelease(const char* release) {
    SystemVersion version;
    version.major = ReadNumber(release);
    if (*release == '.') {
        ++release;
        version.minor = ReadNumber(release);
    }
    return version;
}

SystemVersion ReadSystemVersion() {
    utsname names{};
    if (uname(&names) != 0)
        return {0, 0, QString::fromLatin1(kUnnamedPlatform)};
    SystemVersion version = ParseRelease(names.release);
    const char* platform = names.machine[0] != '\0'   ? names.machine
                           : names.sysname[0] != '\0' ? names.sysname
                                                      : kUnnamedPlatform;
    version.platformName = QString::fromLocal8Bit(platform);
    return version;
}

} // namespace orvex
