// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/Translations.h"
#include "resources/DataFiles.h"
#include "resources/TextFormat.h"
#include "resources/TextId.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

namespace orvex {
namespace {

// The .qm files the build made beside the program.
const QString kBuilt = QStringLiteral(ORVEX_TRANSLATIONS_DIR);

// Translators are installed on the application object and Qt allows one such object at a time, so
// the suite shares a single one instead of making it in each test.
class TranslationsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // QCoreApplication keeps references to argc and argv, so they are static and outlive this
        // function.
        static int argc = 1;
        static char name[] = "translations_tests";
        static char* argv[] = {name, nullptr};
        app_ = new QCoreApplication(argc, argv);
    }
    static void TearDownTestSuite() {
        delete app_;
        app_ = nullptr;
    }
    // A chosen language also changes the default locale. Putting the C locale back keeps one
    // test's language from deciding the next test's number and date forms.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    static QCoreApplication* app_;
};
QCoreApplication* TranslationsTest::app_ = nullptr;

TEST_F(TranslationsTest, TheBuildMakesEachTranslationAndListsItsLanguage) {
    EXPECT_EQ(TranslatedLanguages(kBuilt), (QStringList{"de", "en"}));
    // An empty folder path gives an empty list, not an error.
    EXPECT_TRUE(TranslatedLanguages(QString()).isEmpty());
    // A language is named in its own words, as a reader looking for it would expect: "Deutsch",
    // not "German".
    EXPECT_EQ(LanguageName("de"), "Deutsch");
    EXPECT_EQ(LanguageName("en"), "American English");
}

TEST_F(TranslationsTest, AChosenLanguageTranslatesTheTextsAndSetsTheLocale) {
    {
        // The result owns what was installed, so the German texts last as long as this object. The
        // inner block ends its life before the last check of the test.
        const LanguageInUse german = UseLanguage("de", kBuilt);
        EXPECT_EQ(german.code, "de");
        EXPECT_EQ(german.direction, Qt::LeftToRight);
        EXPECT_NE(german.qt, nullptr) << "Qt's own German texts (qt6-translations-l10n)";
        EXPECT_EQ(LoadText(TextId::Welcome), "Willkommen bei Orvex!");
        EXPECT_EQ(QLocale().language(), QLocale::German) << "dates and numbers follow";
        // Qt's own texts are German too.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
    }
    EXPECT_EQ(LoadText(TextId::Welcome), "Welcome to Orvex!") << "removed with its owner";
}

TEST_F(TranslationsTest, WithoutATranslationTheSourceTextsStay) {
    // The build made "de" and "en", so "fi" has no file: the code stays empty and no translator is
    // held.
    const LanguageInUse none = UseLanguage("fi", kBuilt);
    EXPECT_TRUE(none.code.isEmpty());
    EXPECT_EQ(none.orvex, nullptr);
    EXPECT_EQ(none.direction, Qt::LeftToRight);
    EXPECT_EQ(LoadText(TextId::Welcome), "Welcome to Orvex!");
    // A language that was built counts as missing too when there is no folder to look in.
    const LanguageInUse nowhere = UseLanguage("de", QString());
    EXPECT_TRUE(nowhere.code.isEmpty());
}

TEST_F(TranslationsTest, ARightToLeftLanguageLaysTheWindowOutRightToLeft) {
    // Any translation file will do: the direction is the language's.
    QTemporaryDir folder;
    // The language is taken from the file name, so a copy of the German file named orvex_he.qm
    // passes as Hebrew.
    ASSERT_TRUE(QFile::copy(kBuilt + "/orvex_de.qm", folder.filePath("orvex_he.qm")));
    const LanguageInUse hebrew = UseLanguage("he", folder.path());
    EXPECT_EQ(hebrew.code, "he");
    EXPECT_EQ(hebrew.direction, Qt::RightToLeft);
}

// The count picks the sentence form as well as filling the number: in German 1 gives "Zeile wurde"
// and 2 gives "Zeilen wurden".
TEST_F(TranslationsTest, CountsTakeTheLanguagesPluralForms) {
    struct Row {
        const char* language;
        qsizetype count;
        const char* text;
    };
    const Row rows[] = {
        {"en", 1, "* 1 typed line was not sent before the connection ended"},
        {"en", 7, "* 7 typed lines were not sent before the connection ended"},
        {"de", 1, "* 1 getippte Zeile wurde nicht mehr gesendet, bevor die Verbindung endete"},
        {"de", 2, "* 2 getippte Zeilen wurden nicht mehr gesendet, bevor die Verbindung endete"},
    };
    for (const Row& row : rows) {
        // Destroyed at the end of each pass, so the languages of two rows do not overlap.
        const LanguageInUse language = UseLanguage(row.language, kBuilt);
        EXPECT_EQ(CountedTextWith(TextId::TypedLinesUnsent, row.count, {}), row.text);
    }
    const LanguageInUse german = UseLanguage("de", kBuilt);
    // The count and the listed values are filled separately: 3 takes the number's place and "#c"
    // the remaining placeholder.
    EXPECT_EQ(CountedTextWith(TextId::SendLinesQuestion, 3, {"#c"}), "3 Zeilen an #c senden?");
}

TEST_F(TranslationsTest, EveryNumberedTextHasAGermanText) {
    // Loaded but not installed: asked directly, a translator returns an empty string for a text it
    // lacks, where a lookup through the application would fall back to the source text and hide
    // the gap.
    QTranslator german;
    ASSERT_TRUE(german.load(kBuilt + "/orvex_de.qm"));
    for (TextId id : AllTextIds()) {
        const QByteArray source = SourceText(id).toUtf8();
        // A text with a count has its forms only under a count.
        const bool counted = source.contains("%n");
        // The last argument is the count: 2 asks for a plural form, and -1 means that no count is
        // given.
        EXPECT_FALSE(
            german.translate("Texts", source.constData(), nullptr, counted ? 2 : -1).isEmpty())
            << "no German text for " << static_cast<int>(id) << " \"" << source.constData() << '"';
    }
}

TEST_F(TranslationsTest, TheSourceTextStaysWhateverTheLanguage) {
    const LanguageInUse german = UseLanguage("de", kBuilt);
    EXPECT_EQ(SourceText(TextId::VersionReply), "Orvex %s on %s");
    EXPECT_EQ(LoadText(TextId::VersionReply), "Orvex %s auf %s");
}

// The program's own folder is searched directly, a data folder under its "orvex" subfolder. A path
// is returned only once it exists: the first call finds nothing, the second finds the data folder,
// and the third prefers the program's folder although both exist.
TEST(DataFiles, BesideTheProgramComesFirstThenTheDataFolders) {
    QTemporaryDir root;
    const QString program = root.filePath("bin");
    const QString data = root.filePath("share");
    QDir().mkpath(program);
    EXPECT_TRUE(DataPath("translations", program, {data}).isEmpty());
    QDir().mkpath(data + "/orvex/translations");
    EXPECT_EQ(DataPath("translations", program, {data}), data + "/orvex/translations");
    QDir().mkpath(program + "/translations");
    EXPECT_EQ(DataPath("translations", program, {data}), program + "/translations");
}

} // namespace
} // namespace orvex
