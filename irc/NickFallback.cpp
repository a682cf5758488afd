// SPDX-License-Identifier: GPL-3.0-or-later
#include "irc/NickFallback.h"

using namespace Qt::Literals::StringLiterals;

namespace orvex {

// A `nickLength` of 0, or one no longer than the ending, leaves the nick uncut. With a limit of 9,
// "abcdefghi" refused once becomes "abcdefgh_".
QString FallbackNick(const QString& nick, int refused, qsizetype nickLength) {
    const QString ending = refused == 1 ? u"_"_s : refused == 2 ? u"__"_s : u"1"_s;
    QString base = nick;
    if (nickLength > ending.size() && base.size() + ending.size() > nickLength)
        base.truncate(nickLength - ending.size());
    return base + ending;
}

int NickTries(const QStringList& alternatives) {
    return kNickTries + static_cast<int>(alternatives.size());
}

QString NextNick(const QString& nick, const QStringList& alternatives, int refused,
                 qsizetype nickLength) {
    // `refused` counts from 1. With two alternatives, 1 and 2 pick indexes 0 and 1, and 3 reaches
    // FallbackNick as its 1.
    if (refused <= alternatives.size())
        return alternatives.at(refused - 1);
    return FallbackNick(nick, refused - static_cast<int>(alternatives.size()), nickLength);
}

} // namespace orvex
