// SPDX-License-Identifier: GPL-3.0-or-later
#include "irc/MessageParser.h"

namespace orvex {
namespace {

// Reads a line from left to right; every step takes what it knows and
// leaves the rest.
class LineCursor {
public:
    explicit LineCursor(QByteArrayView line) : rest_(line) {}

    bool AtEnd() const { return rest_.isEmpty(); }
    bool Peek(char c) const { return !rest_.isEmpty() && rest_.front() == c; }

    void SkipBlanks() {
        while (Peek(' '))
            rest_ = rest_.sliced(1);
    }

    // Up to the next blank or the end; the blank stays.
    QByteArrayView Word() {
        const qsizetype blank = rest_.indexOf(' ');
        const QByteArrayView word = blank < 0 ? rest_ : rest_.first(blank);
        rest_ = rest_.sliced(word.size());
        return word;
    }

    QByteArrayView Rest() {
        const QByteArrayView rest = rest_;
        rest_ = {};
        return rest;
    }

    void Skip(qsizetype count) { rest_ = rest_.sliced(count); }

private:
    QByteArrayView rest_;
};

// "\:" is ";", "\s" a blank, "\\" a backslash, "\r" and "\n" CR and LF; any
// other escaped character is itself, and a backslash at the end is dropped.
QByteArray UnescapeTagValue(QByteArrayView value) {
    QByteArray result;
    result.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != '\\') {
            result += value[i];
            continue;
        }
        if (++i == value.size())
            break;
        switch (value[i]) {
        case ':':
            result += ';';
            break;
        case 's':
            result += ' ';
            break;
        case 'r':
            result += '\r';
            break;
        case 'n':
            result += '\n';
            break;
        default:
            result += value[i];
            break;
        }
    }
    return result;
}

void ReadTags(QByteArrayView text, IrcMessage& message) {
    while (!text.isEmpty()) {
        const qsizetype semicolon = text.indexOf(';');
        const QByteArrayView tag = semicolon < 0 ? text : text.first(semicolon);
        text = semicolon < 0 ? QByteArrayView() : text.sliced(semicolon + 1);
        const qsizetype equals = tag.indexOf('=');
        const QByteArrayView key = equals < 0 ? tag : tag.first(equals);
        if (key.isEmpty())
            continue;
        // A repeated key: the last one counts.
        message.tags.insert(key.toByteArray(),
                            equals < 0 ? QByteArray() : UnescapeTagValue(tag.sliced(equals + 1)));
    }
}

// "nick!user@host", "nick@host" or a server name.
IrcSource ReadSource(QByteArrayView text) {
    IrcSource source;
    const qsizetype at = text.indexOf('@');
    if (at >= 0) {
        source.host = text.sliced(at + 1).toByteArray();
        text = text.first(at);
    }
    const qsizetype bang = text.indexOf('!');
    if (bang >= 0) {
        source.user = text.sliced(bang + 1).toByteArray();
        text = text.first(bang);
    }
    source.nick = text.toByteArray();
    return source;
}

void ReadParams(LineCursor& cursor, IrcMessage& message) {
    for (;;) {
        cursor.SkipBlanks();
        if (cursor.AtEnd())
            return;
        if (cursor.Peek(':')) {
            cursor.Skip(1);
            message.params.append(cursor.Rest().toByteArray());
            message.trailing = true;
            return;
        }
        message.params.append(cursor.Word().toByteArray());
    }
}

} // namespace

std::optional<IrcMessage> ParseMessage(QByteArrayView line) {
    IrcMessage message;
    LineCursor cursor(line);
    if (cursor.Peek('@')) {
        cursor.Skip(1);
        ReadTags(cursor.Word(), message);
    }
    cursor.SkipBlanks();
    if (cursor.Peek(':')) {
        cursor.Skip(1);
        message.source = ReadSource(cursor.Word());
    }
    cursor.SkipBlanks();
    message.command = cursor.Word().toByteArray().toUpper();
    if (message.command.isEmpty())
        return std::nullopt;
    ReadParams(cursor, message);
    return message;
}

} // namespace orvex
