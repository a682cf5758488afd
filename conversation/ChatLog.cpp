// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversation/ChatLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>

using namespace Qt::Literals::StringLiterals;

namespace orvex {
namespace {

// Turns HTML chat fragments into dated lines of plain text and appends them to one file per tab
// below a base folder. Append gets its line from LogLineOf, where an empty result ends the work
// early, and hands it to Write, which makes the folders and opens the file anew for each line.
// Write gives back an error text, empty on success, and Append checks it against the set of
// failing paths to decide whether the caller hears of it.
constexpr qsizetype kMaxNameLength = 200; // leaves room for ".log" under the usual 255

// Fragments are built by the chat line formatters: any "<" in them opens a
// tag, and text carries only these entities.
QString PlainTextOf(QString html) {
    static const QRegularExpression tags(u"<[^>]*>"_s);
    // Tags go before the entities are decoded; the other way round, a "<" typed by a user could
    // pass for the start of a tag and take text with it.
    html.remove(tags);
    html.replace(u"&lt;"_s, u"<"_s);
    html.replace(u"&gt;"_s, u">"_s);
    html.replace(u"&quot;"_s, u"\""_s);
    html.replace(u"&nbsp;"_s, u" "_s);
    // The ampersand comes last: "&amp;lt;" stands for the typed text "&lt;", and decoding it
    // earlier would turn that into "<".
    html.replace(u"&amp;"_s, u"&"_s);
    return html.trimmed();
}

// "<span class="nick">alice&nbsp;</span>…:<br>text<br>": the sender, then
// the text on the line below.
QString LineText(QString fragment) {
    static const QRegularExpression timeStamp(u"<span class=\"time\">\\([^)]*\\)</span>:?"_s);
    fragment.remove(timeStamp);
    const QLatin1StringView nickSpan("<span class=\"nick\">");
    const qsizetype lineBreak = fragment.indexOf(u"<br>"_s);
    if (!fragment.startsWith(nickSpan) || lineBreak < 0) {
        QString text = PlainTextOf(fragment);
        // A topic line keeps its separator after the time stamp.
        if (text.startsWith(u':'))
            text = text.mid(1).trimmed();
        return text;
    }
    const QString sender = PlainTextOf(fragment.left(lineBreak));
    const QString body = fragment.mid(lineBreak + 4);
    const QString text = PlainTextOf(body);
    if (body.startsWith(u"<span class=\"me\">"_s))
        return text;
    if (body.startsWith(u"<span class=\"notice\">"_s))
        return sender + u": "_s + text;
    return u'<' + sender + u"> "_s + text;
}

bool MakePrivateFolder(const QString& path) {
    if (QFileInfo(path).isDir())
        return true;
    if (!QDir().mkpath(path))
        return false;
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

QString SafeFileName(const QString& name) {
    QString safe = name.left(kMaxNameLength);
    for (QChar& c : safe) {
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = u'_';
    }
    // "../x" has become ".._x" by now and ends as "_._x", so no name can mean the parent folder or
    // a hidden file.
    if (safe.startsWith(u'.'))
        safe[0] = u'_';
    return safe.isEmpty() ? u"_"_s : safe;
}

QString LogLineOf(const QDateTime& when, const QString& fragment) {
    const QString text = LineText(fragment);
    if (text.isEmpty())
        return {};
    return when.toString(u"yyyy-MM-dd HH:mm:ss"_s) + u' ' + text;
}

ChatLog::ChatLog(QString folder) : folder_(std::move(folder)) {}

QString ChatLog::PathOf(const QString& network, const QString& tab) const {
    return folder_ + u'/' + SafeFileName(network) + u'/' + SafeFileName(tab) + u".log"_s;
}

QString ChatLog::Append(const QString& network, const QString& tab, const QString& fragment,
                        const QDateTime& when) {
    const QString line = LogLineOf(when, fragment);
    if (line.isEmpty())
        return {};
    const QString path = PathOf(network, tab);
    const QString error = Write(path, line);
    if (error.isEmpty()) {
        failing_.remove(path);
        return {};
    }
    // Asked before the insert below, which would make each failure look like a repeated one.
    const bool firstFailure = !failing_.contains(path);
    failing_.insert(path);
    return firstFailure ? error : QString();
}

QString ChatLog::Write(const QString& path, const QString& line) {
    const QString folder = QFileInfo(path).path();
    // The base folder goes first: made only as a parent of the network's folder, it would not get
    // the owner-only permissions.
    if (!MakePrivateFolder(folder_) || !MakePrivateFolder(folder))
        return folder + u": "_s + qt_error_string(errno);
    QFile file(path);
    // Asked before the open, which creates the file; a file that was already there keeps the
    // permissions it has.
    const bool isNew = !file.exists();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return path + u": "_s + file.errorString();
    if (isNew)
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray bytes = (line + u'\n').toUtf8();
    // The flush brings an error such as a full disk to light here; left to the closing of the
    // file, it would go unreported.
    if (file.write(bytes) != bytes.size() || !file.flush())
        return path + u": "_s + file.errorString();
    return {};
}

} // namespace orvex
