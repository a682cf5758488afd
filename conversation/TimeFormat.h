// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orvex {

// Turns a locale's time format (QTime::toString syntax) into its hour-and-
// minute form on a 24-hour clock: seconds, milliseconds, the AM/PM marker and
// the time zone go, together with the separator that joined them to the rest.
QString TwentyFourHourFormat(const QString& localeFormat);

} // namespace orvex
