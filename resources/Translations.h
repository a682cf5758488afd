// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QtCore/qnamespace.h>

#include <memory>

class QTranslator;

namespace orvex {

// The folder of Orvex's translations ("translations" beside the program,
// else orvex/translations in the data folders); empty when there is none.
QString TranslationsFolder();

// The languages Orvex has a translation for in `folder`, by their codes
// ("de"), in ascending order.
QStringList TranslatedLanguages(const QString& folder);

// A language's name in that language ("Deutsch"), for choosing it.
QString LanguageName(const QString& code);

// What UseLanguage installed; the translations stay in use while it lives.
struct LanguageInUse {
    QString code; // of Orvex's translation in use; empty: the source texts
    // The direction the window is laid out in: that of the language in use.
    Qt::LayoutDirection direction = Qt::LeftToRight;
    std::unique_ptr<QTranslator> orvex;
    std::unique_ptr<QTranslator> qt; // Qt's own texts

    LanguageInUse();
    LanguageInUse(LanguageInUse&&) noexcept;
    LanguageInUse& operator=(LanguageInUse&&) noexcept;
    ~LanguageInUse();
};

// Installs Orvex's translation from `folder` and Qt's own for `language`
// (a code such as "de"), or, when it is empty, for the first of the
// system's languages that has one; without one the source texts stay. A
// chosen language becomes the default locale too, so that dates and
// numbers follow it. Call before any widget is made, which takes its
// texts as it is built.
LanguageInUse UseLanguage(const QString& language, const QString& folder);

} // namespace orvex
