// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QSet>
#include <QString>

namespace orvex {

// A network, host or tab name as one file or folder name: no path
// separator, no control character, no leading dot, never empty.
QString SafeFileName(const QString& name);

// One chat fragment as a line of the log: the date and time, then the line's
// plain text ("<nick> text" for a message) without its own time stamp and
// with every control character but the tab replaced; empty for a fragment
// that shows no text.
QString LogLineOf(const QDateTime& when, const QString& fragment);

// Appends the lines of every tab to <folder>/<network>/<tab>.log, one file per
// tab. The folders and files are the user's alone (0700, 0600), whoever made
// them, except what a link the user put in a folder's place leads to; a link
// in a file's place is not followed, and nothing is written there.
class ChatLog {
public:
    explicit ChatLog(QString folder);

    // The reason the first time a write to a tab's file fails after its
    // writes went well (or since the start); empty when the line was
    // written, and while the same file's trouble goes on, so a failing file
    // is reported once and not per line, whatever other files do meanwhile.
    QString Append(const QString& network, const QString& tab, const QString& fragment,
                   const QDateTime& when = QDateTime::currentDateTime());

    QString PathOf(const QString& network, const QString& tab) const;

private:
    QString Write(const QString& path, const QString& line);

    QString folder_;
    QSet<QString> failing_; // the paths whose last write failed
};

} // namespace orvex
