// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversation/Links.h"

#include "irc/NameRules.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace orvex {
namespace {

constexpr std::array<QStringView, 5> kLinkStarts{u"http://", u"https://", u"ircs://", u"irc://",
                                                 u"www."};
constexpr std::array<QStringView, 4> kOpenableSchemes{u"http", u"https", u"irc", u"ircs"};

// Characters no link word holds: they end the word (the brackets of
// "<http://x>" and the quotes around a link stay outside).
bool EndsLinkWord(QChar c) {
    return c.isSpace() || c.unicode() < 0x20 || c == u'<' || c == u'>' || c == u'"';
}

// Every start begins with one of these letters, in either case, and no
// other character folds to them; most characters of a line begin none.
bool MayStartLink(QChar c) {
    const char16_t lower = c.unicode() | 0x20;
    return lower == u'h' || lower == u'i' || lower == u'w';
}

qsizetype PrefixLengthAt(QStringView text, qsizetype at) {
    if (!MayStartLink(text[at]))
        return 0;
    if (at > 0 && text[at - 1].isLetterOrNumber())
        return 0;
    for (QStringView start : kLinkStarts) {
        if (text.mid(at).startsWith(start, Qt::CaseInsensitive))
            return start.size();
    }
    return 0;
}

// A sentence's full stop or comma after a link is not part of it; a closing
// bracket is, when the link opened one ("…/Foo_(bar)").
qsizetype WithoutTrailingPunctuation(QStringView word) {
    qsizetype length = word.size();
    while (length > 0) {
        const QChar last = word[length - 1];
        const QStringView kept = word.first(length);
        const bool unmatchedClose = (last == u')' && kept.count(u')') > kept.count(u'(')) ||
                                    (last == u']' && kept.count(u']') > kept.count(u'[')) ||
                                    (last == u'}' && kept.count(u'}') > kept.count(u'{'));
        if (!unmatchedClose && !u".,;:!?'"_s.contains(last))
            break;
        --length;
    }
    return length;
}

QUrl UrlOfWord(QStringView word) {
    const QString text = word.toString();
    const bool bareWww = text.startsWith(u"www."_s, Qt::CaseInsensitive);
    QUrl url(bareWww ? u"http://"_s + text : text, QUrl::TolerantMode);
    if (!url.isValid() || url.host().isEmpty())
        return {};
    return url;
}

} // namespace

std::vector<LinkSpan> FindLinks(QStringView text) {
    std::vector<LinkSpan> links;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype prefix = PrefixLengthAt(text, at);
        if (prefix == 0) {
            ++at;
            continue;
        }
        qsizetype end = at + prefix;
        while (end < text.size() && !EndsLinkWord(text[end]))
            ++end;
        const qsizetype length = WithoutTrailingPunctuation(text.sliced(at, end - at));
        const QUrl url = length > prefix ? UrlOfWord(text.sliced(at, length)) : QUrl();
        if (url.isValid())
            links.push_back({at, length, url});
        at = end;
    }
    return links;
}

bool IsOpenableLink(const QUrl& url) {
    for (QStringView scheme : kOpenableSchemes) {
        if (url.scheme().compare(scheme, Qt::CaseInsensitive) == 0)
            return !url.host().isEmpty();
    }
    return false;
}

QString ChannelOnServer(const QUrl& url, const ConnectionParameters& current,
                        QByteArrayView channelTypes) {
    const QString scheme = url.scheme().toLower();
    if (scheme != u"irc"_s && scheme != u"ircs"_s)
        return {};
    const bool tls = scheme == u"ircs"_s;
    if (url.host().compare(current.server, Qt::CaseInsensitive) != 0 || tls != current.tls ||
        url.port(tls ? kTlsIrcPort : kPlainIrcPort) != static_cast<int>(current.port & 0xFFFF))
        return {};
    // "irc://host/#chan" puts the channel into the fragment.
    QString channel = url.path(QUrl::FullyDecoded).mid(1);
    if (channel.isEmpty() && url.hasFragment())
        channel = u'#' + url.fragment(QUrl::FullyDecoded);
    if (channel.isEmpty())
        return {};
    // A blank, comma or control character would add a key or a second
    // channel to the JOIN the link leads to, or end its line.
    for (QChar c : channel) {
        if (c.isSpace() || c == u',' || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return {};
    }
    if (!IsChannelName(channel.toUtf8(), channelTypes))
        channel.prepend(u'#');
    return channel;
}

// The channel goes into the path, so that its "#" is written "%23" and not
// taken for the start of a fragment.
QUrl ChannelLink(const ConnectionParameters& current, const QString& channel) {
    QUrl url;
    url.setScheme(current.tls ? u"ircs"_s : u"irc"_s);
    url.setHost(current.server);
    url.setPort(static_cast<int>(current.port & 0xFFFF));
    url.setPath(u'/' + channel, QUrl::DecodedMode);
    return url;
}

} // namespace orvex
