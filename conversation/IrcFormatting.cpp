// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversation/IrcFormatting.h"

#include "conversation/ChatLineFormat.h"
#include "conversation/Links.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

using namespace Qt::Literals::StringLiterals;

namespace orvex {
namespace {

// Turns chat text with inline formatting codes into runs of one style each, and those runs into
// plain text or HTML with anchors. Parsing walks the text once: it copies the stretch up to the
// next code, then lets that code change one running TextStyle, whose state the next stretch takes.
// For HTML, the runs' texts are joined first and searched for links, then a builder goes through
// runs and links side by side by their offsets in that joined text. Escaping happens last, piece
// by piece, so offsets count characters of the visible text and not of the markup.
constexpr char16_t kBold = 0x02;
constexpr char16_t kColour = 0x03;
constexpr char16_t kHexColour = 0x04;
constexpr char16_t kReset = 0x0F;
constexpr char16_t kMonospace = 0x11;
constexpr char16_t kReverse = 0x16;
constexpr char16_t kItalic = 0x1D;
constexpr char16_t kStrikethrough = 0x1E;
constexpr char16_t kUnderline = 0x1F;

// 0..15 the classic palette, 16..98 the extended one; 99 is "no colour".
constexpr std::array<const char*, 99> kPalette{
    "ffffff", "000000", "00007f", "009300", "ff0000", "7f0000", "9c009c", "fc7f00", "ffff00",
    "00fc00", "009393", "00ffff", "0000fc", "ff00ff", "7f7f7f", "d2d2d2", "470000", "472100",
    "474700", "324700", "004700", "00472c", "004747", "002747", "000047", "2e0047", "470047",
    "47002a", "740000", "743a00", "747400", "517400", "007400", "007449", "007474", "004074",
    "000074", "4b0074", "740074", "740045", "b50000", "b56300", "b5b500", "7db500", "00b500",
    "00b571", "00b5b5", "0063b5", "0000b5", "7500b5", "b500b5", "b5006b", "ff0000", "ff8c00",
    "ffff00", "b2ff00", "00ff00", "00ffa0", "00ffff", "008cff", "0000ff", "a500ff", "ff00ff",
    "ff0098", "ff5959", "ffb459", "ffff71", "cfff60", "6fff6f", "65ffc9", "6dffff", "59b4ff",
    "5959ff", "c459ff", "ff66ff", "ff59bc", "ff9c9c", "ffd39c", "ffff9c", "e2ff9c", "9cff9c",
    "9cffdb", "9cffff", "9cd3ff", "9c9cff", "dc9cff", "ff9cff", "ff94d3", "000000", "131313",
    "282828", "363636", "4d4d4d", "656565", "818181", "9f9f9f", "bcbcbc", "e2e2e2", "ffffff",
};

// The view's own colours, which a reverse without colours swaps.
const QString kDefaultText = u"#000000"_s;
const QString kDefaultBackground = u"#ffffff"_s;

// Empty for a number outside the table, such as 99, and an empty colour in a TextStyle stands for
// the view's own.
QString PaletteColour(int number) {
    if (number < 0 || number >= static_cast<int>(kPalette.size()))
        return {};
    return u'#' + QString::fromLatin1(kPalette[number]);
}

// A colour number is at most two digits: "\x03" "123" is colour 12 and "3".
std::optional<int> ReadColourNumber(QStringView text, qsizetype& at) {
    int value = 0;
    qsizetype digits = 0;
    // isDigit() also accepts digits of other scripts, for which subtracting '0' would give
    // nonsense, hence the ASCII bound.
    while (digits < 2 && at < text.size() && text[at].isDigit() && text[at].unicode() < 0x80) {
        value = value * 10 + (text[at].unicode() - u'0');
        ++at;
        ++digits;
    }
    if (digits == 0)
        return std::nullopt;
    return value;
}

// All six digits or nothing: on failure `at` stays put, so the characters remain text. Lower case
// makes equal colours compare equal, which lets neighbouring runs merge.
std::optional<QString> ReadHexColour(QStringView text, qsizetype& at) {
    constexpr qsizetype kHexDigits = 6;
    if (text.size() - at < kHexDigits)
        return std::nullopt;
    const QStringView digits = text.sliced(at, kHexDigits);
    for (QChar c : digits) {
        if (!QStringView(u"0123456789abcdefABCDEF").contains(c))
            return std::nullopt;
    }
    at += kHexDigits;
    return u'#' + digits.toString().toLower();
}

// A comma belongs to the colour code only when a background follows it;
// otherwise it is text ("\x03" "4,text").
template <typename ReadColour>
void ReadColourPair(QStringView text, qsizetype& at, TextStyle& style, ReadColour read) {
    const std::optional<QString> foreground = read(text, at);
    // A code with no colour after it ends both colours. That differs from number 99, which is read
    // as a colour that happens to be empty and so clears the foreground alone.
    if (!foreground) {
        style.foreground.clear();
        style.background.clear();
        return;
    }
    style.foreground = *foreground;
    // A foreground without a background leaves the earlier background in force. The comma is tried
    // on a copy of the position, so a failed read consumes nothing. With "4,12x" after the code,
    // the foreground read moves `at` to 1, the background read takes 2 and 3, `at` becomes 4 and
    // "x" is text.
    if (at + 1 < text.size() && text[at] == u',') {
        qsizetype afterComma = at + 1;
        if (const std::optional<QString> background = read(text, afterComma)) {
            style.background = *background;
            at = afterComma;
        }
    }
}

std::optional<QString> ReadPaletteColour(QStringView text, qsizetype& at) {
    const std::optional<int> number = ReadColourNumber(text, at);
    if (!number)
        return std::nullopt;
    return PaletteColour(*number);
}

// Has to list the same codes as the switch in ApplyCode: one missing here would stay in the text
// as an ordinary character.
constexpr std::u16string_view kCodes{u"\x02\x03\x04\x0F\x11\x16\x1D\x1E\x1F"};

// Where the next formatting code is, or the end: the text between is copied
// as one piece, which is most of a line and often all of it.
qsizetype NextCode(QStringView text, qsizetype from) {
    const auto found = std::find_if(text.begin() + from, text.end(), [](QChar c) {
        // The comparison with 0x20 spares ordinary characters the search; it holds only while
        // every code lies below that value.
        return c.unicode() < 0x20 && kCodes.find(c.unicode()) != kCodes.npos;
    });
    return found - text.begin();
}

// Applies the code at text[at - 1], reading its arguments; false for a
// character that is no formatting code.
bool ApplyCode(QStringView text, qsizetype& at, TextStyle& style) {
    switch (text[at - 1].unicode()) {
    case kBold:
        style.bold = !style.bold;
        return true;
    case kItalic:
        style.italic = !style.italic;
        return true;
    case kUnderline:
        style.underline = !style.underline;
        return true;
    case kStrikethrough:
        style.strikethrough = !style.strikethrough;
        return true;
    case kMonospace:
        style.monospace = !style.monospace;
        return true;
    case kReverse:
        style.reverse = !style.reverse;
        return true;
    // Drops colours as well as the on/off attributes, whereas the codes above toggle one attribute
    // each.
    case kReset:
        style = TextStyle();
        return true;
    case kColour:
        ReadColourPair(text, at, style, ReadPaletteColour);
        return true;
    case kHexColour:
        ReadColourPair(text, at, style, ReadHexColour);
        return true;
    default:
        return false;
    }
}

// Empty for a plain style, which StyledHtml takes as the sign that no span is needed.
QString CssOf(const TextStyle& style) {
    QString css;
    if (style.bold)
        css += u"font-weight:bold;"_s;
    if (style.italic)
        css += u"font-style:italic;"_s;
    // Both lines share one declaration, since a second text-decoration would override the first.
    if (style.underline || style.strikethrough) {
        css += u"text-decoration:"_s;
        if (style.underline)
            css += u" underline"_s;
        if (style.strikethrough)
            css += u" line-through"_s;
        css += u';';
    }
    if (style.monospace)
        css += u"font-family:monospace;"_s;
    QString foreground = style.foreground;
    QString background = style.background;
    // A missing colour is replaced by the view's default before the swap: "#ff0000" on no
    // background becomes "#ffffff" text on "#ff0000".
    if (style.reverse) {
        foreground = style.background.isEmpty() ? kDefaultBackground : style.background;
        background = style.foreground.isEmpty() ? kDefaultText : style.foreground;
    }
    if (!foreground.isEmpty())
        css += u"color:"_s + foreground + u';';
    if (!background.isEmpty())
        css += u"background-color:"_s + background + u';';
    return css;
}

QString StyledHtml(QStringView text, const TextStyle& style) {
    const QString css = CssOf(style);
    const QString escaped = EscapeHtml(text.toString());
    if (css.isEmpty())
        return escaped;
    // The style is built here from fixed words and "#rrggbb" colours only.
    return u"<span style=\""_s + css + u"\">"_s + escaped + u"</span>"_s;
}

// The href holds the URL in its encoded form, where a quote or an angle
// bracket cannot occur; the ampersand is written as its entity.
QString HrefOf(const QUrl& url) {
    QString encoded = QString::fromLatin1(url.toEncoded());
    // Left bare, an ampersand in a query could be read as the start of an entity and change the
    // address.
    encoded.replace(u'&', u"&amp;"_s);
    encoded.replace(u'"', u"%22"_s);
    encoded.replace(u'<', u"%3C"_s);
    encoded.replace(u'>', u"%3E"_s);
    return encoded;
}

QString AnchorStart(const QUrl& url) {
    return u"<a href=\""_s + HrefOf(url) + u"\">"_s;
}

// Walks the runs and the links of their visible text together; a run that
// crosses a link's edge is cut there, so every anchor holds whole spans.
class HtmlBuilder {
public:
    // The links must be in ascending order, not overlap and not be empty, with offsets into the
    // joined text of all later Add calls; FindLinks delivers them so.
    explicit HtmlBuilder(std::vector<LinkSpan> links) : links_(std::move(links)) {}

    void Add(QStringView text, const TextStyle& style) {
        while (!text.isEmpty()) {
            OpenLinkHere();
            // Opening comes first, so the next edge lies beyond the position and each piece has at
            // least one character. With a link at 4 of length 9 and runs of 6 and 10 characters,
            // the pieces are 4 and 2, then 7 and 3; the anchor opens before the 2 and closes after
            // the 7.
            const qsizetype piece = std::min(text.size(), NextEdge() - position_);
            html_ += StyledHtml(text.first(piece), style);
            position_ += piece;
            text = text.sliced(piece);
            CloseLinkHere();
        }
    }

    // Complete only once the whole visible text was added; before that an anchor may still be
    // open.
    QString Finish() { return html_; }

private:
    qsizetype NextEdge() const {
        // With no link left, the limit is so large that the rest of the run goes out as one piece.
        if (next_ >= links_.size())
            return std::numeric_limits<qsizetype>::max();
        const LinkSpan& link = links_[next_];
        return inLink_ ? link.start + link.length : link.start;
    }

    void OpenLinkHere() {
        if (!inLink_ && next_ < links_.size() && links_[next_].start == position_) {
            html_ += AnchorStart(links_[next_].url);
            inLink_ = true;
        }
    }

    void CloseLinkHere() {
        if (inLink_ && links_[next_].start + links_[next_].length == position_) {
            html_ += u"</a>"_s;
            inLink_ = false;
            ++next_;
        }
    }

    std::vector<LinkSpan> links_;
    // Index of the link that is open or, with none open, of the next to come; it moves on only
    // when an anchor closes.
    std::size_t next_ = 0;
    bool inLink_ = false;
    qsizetype position_ = 0;
    QString html_;
};

} // namespace

std::vector<StyledRun> ParseIrcFormatting(QStringView text) {
    std::vector<StyledRun> runs;
    TextStyle style;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype code = NextCode(text, at);
        if (code > at) {
            // Codes that change nothing leave one run, not a run per code.
            const QStringView piece = text.sliced(at, code - at);
            // For "a", bold, "b", bold, bold, "c" the result is two runs: plain "a" and bold "bc".
            if (!runs.empty() && runs.back().style == style)
                runs.back().text += piece;
            else
                runs.push_back({piece.toString(), style});
        }
        if (code == text.size())
            break;
        // `at` must already be past the code, because ApplyCode looks back one character for it
        // and reads colour arguments from `at` on.
        at = code + 1;
        ApplyCode(text, at, style);
    }
    return runs;
}

// Goes through the full parser so that colour arguments vanish together with their codes.
QString StripIrcFormatting(QStringView text) {
    QString plain;
    for (const StyledRun& run : ParseIrcFormatting(text))
        plain += run.text;
    return plain;
}

QString IrcTextToHtml(QStringView text, bool showFormatting) {
    const std::vector<StyledRun> runs = ParseIrcFormatting(text);
    QString visible;
    for (const StyledRun& run : runs)
        visible += run.text;
    // Searching the joined text finds a link even when a code sits in the middle of it.
    HtmlBuilder builder(FindLinks(visible));
    if (!showFormatting) {
        // The default style yields no CSS, so only escaped text and anchors come out.
        builder.Add(visible, TextStyle());
        return builder.Finish();
    }
    for (const StyledRun& run : runs)
        builder.Add(run.text, run.style);
    return builder.Finish();
}

// The words are escaped as they stand: formatting codes are not interpreted and no links are
// searched for in them.
QString LinkHtml(QStringView text, const QUrl& url) {
    return AnchorStart(url) + EscapeHtml(text.toString()) + u"</a>"_s;
}

} // namespace orvex
