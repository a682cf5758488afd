// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/IgnoreList.h"

#include "events/ReceivedMessage.h"
#include "settings/ClientSettings.h"

namespace orvex {
namespace {

// Unicode case folding, not the server's case mapping: "[" and "{" stay different here even on a
// server that takes them for the same letter.
bool SameLetter(QChar a, QChar b) {
    return a == b || a.toCaseFolded() == b.toCaseFolded();
}

void Store(ClientSettings& settings, const QStringList& masks) {
    // A space parts the masks, so one that held a space would read back through IgnoredMasks as
    // two.
    settings.Ignore = masks.join(u' ');
}

} // namespace

QString FullMask(const QString& nickOrMask) {
    if (nickOrMask.contains(u'!') || nickOrMask.contains(u'@'))
        return nickOrMask;
    return nickOrMask + QStringLiteral("!*@*");
}

// Greedy with one step back: after a "*" fails further on, the "*" takes
// one character more. Linear in practice, never exponential.
bool MaskMatches(QStringView mask, QStringView text) {
    qsizetype m = 0;
    qsizetype t = 0;
    qsizetype star = -1;
    qsizetype starText = 0;
    // With "a*bc" on "abbc", the "*" first takes nothing and "b" matches at 1, but "c" fails at 2;
    // the "*" then takes that first "b", and "bc" matches from 2 to the end.
    while (t < text.size()) {
        // Tested before the letters, so that a "*" in the text cannot use up the mask's "*" as a
        // plain character.
        if (m < mask.size() && mask[m] == u'*') {
            star = m++;
            starText = t;
        } else if (m < mask.size() && (mask[m] == u'?' || SameLetter(mask[m], text[t]))) {
            ++m;
            ++t;
        } else if (star >= 0) {
            m = star + 1;
            t = ++starText;
        } else {
            return false;
        }
    }
    // The text is used up; "*" left at the mask's end stands for an empty run, while anything else
    // left means no match.
    while (m < mask.size() && mask[m] == u'*')
        ++m;
    return m == mask.size();
}

QStringList IgnoredMasks(const ClientSettings& settings) {
    return settings.Ignore.split(u' ', Qt::SkipEmptyParts);
}

qsizetype FindMask(const QStringList& masks, const QString& mask) {
    for (qsizetype i = 0; i < masks.size(); ++i) {
        if (masks[i].compare(mask, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool AddIgnoredMask(ClientSettings& settings, const QString& mask) {
    QStringList masks = IgnoredMasks(settings);
    // An empty mask would be lost when the setting is split again.
    if (mask.isEmpty() || FindMask(masks, mask) >= 0)
        return false;
    masks.append(mask);
    Store(settings, masks);
    return true;
}

bool RemoveIgnoredMask(ClientSettings& settings, const QString& mask) {
    QStringList masks = IgnoredMasks(settings);
    const qsizetype index = FindMask(masks, mask);
    if (index < 0)
        return false;
    masks.removeAt(index);
    Store(settings, masks);
    return true;
}

bool IsIgnored(const ClientSettings& settings, const ReceivedMessage& message) {
    const IrcSource& source = message.message().source;
    // A message without a nick is never ignored, not even by "*!*@*".
    if (settings.Ignore.isEmpty() || source.nick.isEmpty())
        return false;
    const QString sender = message.Sender() + u'!' + message.Text(source.user) + u'@' +
                           message.Text(source.host);
    for (const QString& mask : IgnoredMasks(settings)) {
        if (MaskMatches(mask, sender))
            return true;
    }
    return false;
}

} // namespace orvex
