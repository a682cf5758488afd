// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/Translations.h"

#include "resources/DataFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace orvex {
namespace {

const QString kPrefix = QStringLiteral("orvex_");
const QString kSuffix = QStringLiteral(".qm");

// "orvex_de.qm" gives "de"; a name of another form gives nothing.
QString CodeOfFile(const QString& fileName) {
    if (!fileName.startsWith(kPrefix) || !fileName.endsWith(kSuffix))
        return QString();
    return fileName.mid(kPrefix.size(), fileName.size() - kPrefix.size() - kSuffix.size());
}

std::unique_ptr<QTranslator> Installed(std::unique_ptr<QTranslator> translator) {
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

// Qt's own texts: the dialogs' buttons, the edit menus, the key names.
std::unique_ptr<QTranslator> QtTranslation(const QString& code) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_") + code,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    return Installed(std::move(translator));
}

} // namespace

QString TranslationsFolder() {
    return DataPath(QStringLiteral("translations"));
}

QStringList TranslatedLanguages(const QString& folder) {
    QStringList codes;
    if (folder.isEmpty())
        return codes;
    const QStringList files =
        QDir(folder).entryList({kPrefix + u'*' + kSuffix}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const QString code = CodeOfFile(file);
        if (!code.isEmpty())
            codes.append(code);
    }
    return codes;
}

QString LanguageName(const QString& code) {
    const QLocale locale(code);
    const QString name = locale.nativeLanguageName();
    if (name.isEmpty())
        return code;
    // Languages name themselves in lower case in running text; a list of
    // choices starts each with a capital.
    return locale.toUpper(name.left(1)) + name.mid(1);
}

LanguageInUse::LanguageInUse() = default;
LanguageInUse::LanguageInUse(LanguageInUse&&) noexcept = default;
LanguageInUse& LanguageInUse::operator=(LanguageInUse&&) noexcept = default;
LanguageInUse::~LanguageInUse() {
    if (qt)
        QCoreApplication::removeTranslator(qt.get());
    if (orvex)
        QCoreApplication::removeTranslator(orvex.get());
}

LanguageInUse UseLanguage(const QString& language, const QString& folder) {
    LanguageInUse inUse;
    if (!language.isEmpty())
        QLocale::setDefault(QLocale(language));
    const QLocale wanted = language.isEmpty() ? QLocale::system() : QLocale(language);
    auto translator = std::make_unique<QTranslator>();
    // For the system, each of the user's languages in turn (LANGUAGE, then
    // LC_ALL, LC_MESSAGES, LANG): "de_DE" finds orvex_de_DE.qm, else orvex_de.qm.
    if (!folder.isEmpty() &&
        translator->load(wanted, QStringLiteral("orvex"), QStringLiteral("_"), folder, kSuffix)) {
        inUse.code = CodeOfFile(QFileInfo(translator->filePath()).fileName());
        inUse.orvex = Installed(std::move(translator));
        inUse.qt = QtTranslation(inUse.code);
    }
    if (!inUse.code.isEmpty())
        inUse.direction = QLocale(inUse.code).textDirection();
    return inUse;
}

} // namespace orvex
