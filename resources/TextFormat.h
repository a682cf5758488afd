// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "resources/TextId.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <initializer_list>

namespace orvex {

// Fills a printf-style format: each "%s" or "%i" takes the next value and
// "%%" is one "%". It runs in one pass over the format, so a value is
// inserted as it is and a "%" inside it is never read as a placeholder:
// text from outside never becomes part of the format.
QString FillPlaceholders(QStringView format, std::initializer_list<QString> values);
QString FillPlaceholders(QStringView format, const QStringList& values);

} // namespace orvex
