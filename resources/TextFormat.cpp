// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/TextFormat.h"

#include "resources/TextId.h"

namespace orvex {

namespace {

// Fills the "%s" and "%i" of a format with values in order, copying other text unchanged. Both
// FillPlaceholders overloads share this template; TextWith and CountedTextWith first load the text
// in the user's language and then fill it.
template <typename Values>
QString Fill(QStringView format, const Values& values) {
    QString result;
    result.reserve(format.size());
    auto next = values.begin();
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar unit = format[i];
        const QChar following = i + 1 < format.size() ? format[i + 1] : QChar();
        // Tested before the placeholders, so "%%s" gives "%s" and uses up no value.
        if (unit == u'%' && following == u'%') {
            result += u'%';
            ++i;
        } else if (unit == u'%' && (following == u's' || following == u'i') &&
                   next != values.end()) {
            result += *next++;
            ++i;
        } else {
            // A "%" at the very end, "%d", or a "%s" with no value left is copied as it stands.
            result += unit;
        }
    }
    return result;
}

} // namespace

QString FillPlaceholders(QStringView format, std::initializer_list<QString> values) {
    return Fill(format, values);
}

QString FillPlaceholders(QStringView format, const QStringList& values) {
    return Fill(format, values);
}

QString TextWith(TextId id, std::initializer_list<QString> values) {
    return FillPlaceholders(LoadText(id), values);
}

QString CountedTextWith(TextId id, qsizetype count, std::initializer_list<QString> values) {
    return FillPlaceholders(LoadText(id, count), values);
}

} // namespace orvex
