// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "irc/NetworkSettings.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QUrl>

#include <vector>

namespace orvex {

// One link word inside a text: where it is and where it leads.
struct LinkSpan {
    qsizetype start = 0;
    qsizetype length = 0;
    QUrl url;
};

// Words that begin with http://, https://, irc://, ircs:// or www. (any
// letter case), without the punctuation that usually follows a link in a
// sentence. A "www." word leads to its http:// form.
std::vector<LinkSpan> FindLinks(QStringView text);

// Only the schemes FindLinks makes are ever handed to the desktop.
bool IsOpenableLink(const QUrl& url);

// The channel an irc:// or ircs:// link names on the server of `current`:
// the same host (without regard to letter case), port (the scheme's when the
// link names none) and TLS (ircs://); empty when it names another server or
// no channel. A name that starts with none of the server's `channelTypes` is
// a channel without its "#" and gets one.
QString ChannelOnServer(const QUrl& url, const ConnectionParameters& current,
                        QByteArrayView channelTypes);

// The irc:// (ircs:// over TLS) link to `channel` on the server of
// `current`, which ChannelOnServer reads back: the chat offers it where a
// line names a channel to join.
QUrl ChannelLink(const ConnectionParameters& current, const QString& channel);

} // namespace orvex
