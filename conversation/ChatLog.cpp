// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversation/ChatLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
// The line's own time stamp goes: the log writes the date and time itself.
QString LineText(QString fragment) {
    static const QRegularExpression timeStamp(u"<span class=\"time\">[^<]*</span>:?"_s);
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
    // An action's text is "* waves": the sender goes in after the star.
    if (body.startsWith(u"<span class=\"me\">"_s))
        return text.startsWith(u"* "_s) ? u"* "_s + sender + text.mid(1) : text;
    if (body.startsWith(u"<span class=\"notice\">"_s))
        return sender + u": "_s + text;
    return u'<' + sender + u"> "_s + text;
}

// A real folder is made the user's alone (0700), whoever made it and however;
// a link the user put in its place to keep the logs elsewhere is followed
// and what it leads to is left as the user keeps it.
QString MakePrivateFolder(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0) {
        if (errno != ENOENT)
            return path + u": "_s + qt_error_string(errno);
        const QString parent = QFileInfo(path).path();
        if (!QDir().mkpath(parent))
            return parent + u": "_s + qt_error_string(errno);
        if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
            return path + u": "_s + qt_error_string(errno);
        return MakePrivateFolder(path);
    }
    if (S_ISLNK(info.st_mode))
        return QFileInfo(path).isDir() ? QString() : path + u": "_s + qt_error_string(ENOTDIR);
    if (!S_ISDIR(info.st_mode))
        return path + u": "_s + qt_error_string(ENOTDIR);
    if ((info.st_mode & 07777) != 0700 && ::chmod(name.constData(), 0700) != 0)
        return path + u": "_s + qt_error_string(errno);
    return {};
}

bool WriteAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<std::size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

// A link in the file's place is never followed: it could make the log
// write, and the mode change, land in any file of the user's.
QString AppendToFile(const QString& path, const QByteArray& bytes) {
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        const int error = errno;
        return path + u": "_s +
               (error == ELOOP ? u"a symbolic link stands in its place; it is not followed and "
                                 "nothing was written"_s
                               : qt_error_string(error));
    }
    QString problem;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        problem = path + u": not a regular file; nothing was written"_s;
    else if ((info.st_mode & 07777) != 0600 && ::fchmod(fd, 0600) != 0)
        problem = path + u": "_s + qt_error_string(errno);
    else if (!WriteAll(fd, bytes))
        problem = path + u": "_s + qt_error_string(errno);
    ::close(fd);
    return problem;
}

// A control character the server sent (a bare CR, an escape sequence) would
// act on a terminal that shows the log: each shows as the replacement
// character instead. Tabs stay, as the text's columns.
QString WithoutControlCharacters(QString text) {
    for (QChar& c : text) {
        const char16_t code = c.unicode();
        if ((code < 0x20 && code != u'\t') || (code >= 0x7f && code <= 0x9f))
            c = QChar::ReplacementCharacter;
    }
    return text;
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
    const QString text = WithoutControlCharacters(LineText(fragment));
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
    QString problem = MakePrivateFolder(folder_);
    if (problem.isEmpty())
        problem = MakePrivateFolder(QFileInfo(path).path());
    return problem.isEmpty() ? AppendToFile(path, (line + u'\n').toUtf8()) : problem;
}

} // namespace orvex
