// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/input/MessageSplit.h"

#include "platform/text/CodePage.h"

#include <QTextBoundaryFinder>

#include <vector>

namespace orvex {
namespace {

// How far back from the end of the room a blank is looked for, as a share of
// the room: further back the parts would come out visibly uneven.
constexpr qsizetype kBlankSearchShare = 4;

struct Boundary {
    qsizetype position; // in the text
    qsizetype bytes;    // what the text up to here takes on the wire
};

qsizetype WireSize(QStringView piece, std::uint32_t codePage) {
    return WideToBytes(piece.toString(), codePage).size();
}

constexpr char16_t kColourCode = 0x03;
constexpr char16_t kHexColourCode = 0x04;

// The end of `count` characters from `at` that pass `is`, or `at` when fewer
// do and all are needed.
qsizetype Run(const QString& text, qsizetype at, qsizetype count, bool allNeeded,
              bool (*is)(QChar)) {
    qsizetype end = at;
    while (end < text.size() && end - at < count && is(text[end]))
        ++end;
    return allNeeded && end - at < count ? at : end;
}

bool IsDecimal(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool IsHex(QChar c) {
    return IsDecimal(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// A colour code runs over its colours ("\x03" "12,04", "\x04" "FF0000"): cut
// inside it, the rest of its digits would show as text.
qsizetype ColourCodeEnd(const QString& text, qsizetype at) {
    const bool hex = text[at] == QChar(kHexColourCode);
    if (!hex && text[at] != QChar(kColourCode))
        return at;
    const qsizetype digits = hex ? 6 : 2;
    const auto colour = [&](qsizetype from) {
        return hex ? Run(text, from, digits, true, IsHex) : Run(text, from, digits, false, IsDecimal);
    };
    const qsizetype foreground = colour(at + 1);
    if (foreground == at + 1 || foreground >= text.size() || text[foreground] != u',')
        return foreground;
    const qsizetype background = colour(foreground + 1);
    return background == foreground + 1 ? foreground : background;
}

// Where a cut may fall: between characters as people see them, never inside
// a colour code. A single character too big for the room on its own (a
// letter under a pile of accents) may be cut between its code points.
std::vector<Boundary> CutPoints(const QString& text, qsizetype budget, std::uint32_t codePage) {
    std::vector<Boundary> points{{0, 0}};
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype next = graphemes.toNextBoundary(); next > 0;
         next = graphemes.toNextBoundary()) {
        const Boundary last = points.back();
        if (const qsizetype codeEnd = ColourCodeEnd(text, last.position); codeEnd > next) {
            next = codeEnd;
            graphemes.setPosition(next);
        }
        const QStringView piece = QStringView(text).sliced(last.position, next - last.position);
        const qsizetype size = WireSize(piece, codePage);
        if (size <= budget) {
            points.push_back({next, last.bytes + size});
            continue;
        }
        qsizetype at = last.position;
        qsizetype bytes = last.bytes;
        while (at < next) {
            const qsizetype width = text[at].isHighSurrogate() && at + 1 < next ? 2 : 1;
            bytes += WireSize(QStringView(text).sliced(at, width), codePage);
            at += width;
            points.push_back({at, bytes});
        }
    }
    return points;
}

struct Cut {
    std::size_t point; // where the next part starts
    bool atBlank;      // the blank before it is the cut itself, in no part
};

// The furthest point that still fits after `from`, moved back to just after
// a blank when one is near.
Cut NextCut(const QString& text, const std::vector<Boundary>& points, std::size_t from,
            qsizetype budget) {
    std::size_t cut = from + 1;
    while (cut + 1 < points.size() && points[cut + 1].bytes - points[from].bytes <= budget)
        ++cut;
    if (cut + 1 == points.size())
        return {cut, false};
    // The blank may also be the first thing that no longer fits.
    const std::size_t last = cut + 1;
    const qsizetype nearEnough = points[cut].bytes - budget / kBlankSearchShare;
    for (std::size_t back = last; back > from + 1 && points[back - 1].bytes >= nearEnough; --back) {
        if (text[points[back].position - 1] == u' ')
            return {back, true};
    }
    return {cut, false};
}

} // namespace

QStringList SplitToFit(const QString& text, qsizetype budget, std::uint32_t codePage) {
    const std::vector<Boundary> points = CutPoints(text, budget, codePage);
    QStringList parts;
    for (std::size_t from = 0; from + 1 < points.size();) {
        const Cut cut = NextCut(text, points, from, budget);
        const qsizetype end = points[cut.point].position - (cut.atBlank ? 1 : 0);
        parts.append(text.mid(points[from].position, end - points[from].position));
        from = cut.point;
    }
    return parts;
}

} // namespace orvex
