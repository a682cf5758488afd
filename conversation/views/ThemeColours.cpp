// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversation/views/ThemeColours.h"

#include <QRegularExpression>

#include <cmath>

namespace orvex {
namespace {

constexpr double kReadableContrast = 4.5;

// Undoes the sRGB gamma curve for one channel in 0 to 1, since luminance may only be summed from
// linear light.
double Channel(double value) {
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
    return 0.2126 * Channel(colour.redF()) + 0.7152 * Channel(colour.greenF()) +
           0.0722 * Channel(colour.blueF());
}

// The order of the arguments does not matter: the lighter one goes on top. Equal colours give 1,
// black and white give (1 + 0.05) / (0 + 0.05) = 21.
double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// Equal luminance counts as light.
bool IsDarkPalette(const QPalette& palette) {
    return Luminance(palette.color(QPalette::Base)) < Luminance(palette.color(QPalette::Text));
}

QColor ReadableOn(const QColor& colour, const QColor& background) {
    const bool lighten = Luminance(background) < 0.5;
    float hue = 0;
    float saturation = 0;
    float lightness = 0;
    colour.toHsl().getHslF(&hue, &saturation, &lightness);
    QColor candidate = colour;
    // A colour that already reads comes back with its shade unchanged. Steps of 0.01 cross the
    // whole lightness range within the 101 rounds, so the loop ends even if the contrast is never
    // reached.
    for (int step = 0; step <= 100 && Contrast(candidate, background) < kReadableContrast; ++step) {
        lightness = std::clamp(lightness + (lighten ? 0.01f : -0.01f), 0.0f, 1.0f);
        candidate = QColor::fromHslF(hue, saturation, lightness);
    }
    return candidate.toRgb();
}

QString ChatStyleSheetFor(const QString& storedStyle, const QPalette& palette) {
    if (!IsDarkPalette(palette))
        return storedStyle;
    const QColor text = palette.color(QPalette::Text);
    const QColor base = palette.color(QPalette::Base);
    static const QRegularExpression declaration(
        QStringLiteral(R"((background-color|color)\s*:\s*([^;}]+))"));
    QString sheet;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : declaration.globalMatch(storedStyle)) {
        const bool background = match.captured(1) == QStringLiteral("background-color");
        const QColor stored(match.captured(2).trimmed());
        // A background is measured against the palette's text, a text colour against its base.
        const QColor shown = background ? ReadableOn(stored, text) : ReadableOn(stored, base);
        // Copies everything since the last value untouched, then the new value: in "a{color:red}"
        // the copy is "a{color:", and done moves to 11, the closing brace.
        sheet += storedStyle.mid(done, match.capturedStart(2) - done) + shown.name();
        done = match.capturedEnd(2);
    }
    sheet += storedStyle.mid(done);
    // Last, so that it wins over the stored body rule.
    return sheet +
           QStringLiteral("body {color: %1; background-color: %2;}").arg(text.name(), base.name());
}

} // namespace orvex
