// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

namespace orvex {

// Whether the palette draws light text on a dark background.
bool IsDarkPalette(const QPalette& palette);

// The colour with its hue and saturation, made lighter or darker as needed
// until it reads on `background` (a contrast of at least 4.5 to 1).
QColor ReadableOn(const QColor& colour, const QColor& background);

// The chat's style sheet for the palette: the stored style as it is for a
// light palette; for a dark one the palette's own text and background, with
// every other colour of the same meaning made to read on that background
// (and a background colour made dark enough for the text to read on it).
QString ChatStyleSheetFor(const QString& storedStyle, const QPalette& palette);

} // namespace orvex
