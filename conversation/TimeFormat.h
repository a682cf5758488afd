// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

class QDateTime;

namespace orvex {

// Turns a locale's time format (QTime::toString syntax) into its hour-and-
// minute form on a 24-hour clock: seconds, milliseconds, the AM/PM marker and
// the time zone go, together with the separator that joined them to the rest.
QString TwentyFourHourFormat(const QString& localeFormat);

// Turns a locale's long date format (QDate::toString syntax) into its short
// written form: the weekday goes with what ties it to the rest, and the
// month's name is abbreviated ("dddd, d MMMM yyyy" gives "d MMM yyyy").
QString DayMonthYearFormat(const QString& localeFormat);

// A moment as every line that names one shows it, in local time: the day,
// the month by name and the year in the locale's order, and the hour and
// minute on a 24-hour clock ("2 Jan 2027 19:24").
QString DateTimeText(const QDateTime& when, const QLocale& locale = QLocale());

} // namespace orvex
