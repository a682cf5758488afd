// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/TextFormat.h"
#include "resources/TextId.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace orvex {
namespace {

TEST(StringTableTest, TextsByNumber) {
    struct Row {
        int id;
        const char* text;
    };
    // Several of these numbers are also command numbers with other captions
    // (40057 Close, 40059 Clear Current Tab, 40099 Traffic Counter..., 40101,
    // 40124, 40125); the table must hold the texts, not the captions.
    const Row rows[] = {
        {40004, "Commands"},
        {40005, "Menu"},
        {40022, "OK"},
        {40036, "Ukranian - KOI8-U"},
        {40037, "Close"},
        {40048, "* Connecting to %s ..."},
        {40049, "* %s has joined %s"},
        {40057, "* You are now disconnected from server"},
        {40059, "Welcome to Orvex!"},
        {40062, "* Failed to join %s, too many channels created"},
        {40064, "%s sets topic: %s"},
        {40069, "Orvex %s on %s"},
        {40099, "* Chat window has been automatically cleared"},
        {40100, "* Listing channels :"},
        {40101, "- End of channel list"},
        {40121, "(*.wav)#*.wav#(*.*)#*.*##"},
        {40122, "- %s is idle for %s, signon time %s."},
        {40124, "- %s is %s %s (%s)."},
        {40125, "- %s is joined to: %s."},
        {40127, "- %s - %s."},
    };
    for (const Row& row : rows)
        EXPECT_EQ(LoadText(static_cast<TextId>(row.id)).toStdString(), row.text)
            << "string " << row.id;
}

TEST(StringTableTest, UnknownNumbersGiveTheEmptyText) {
    // Command numbers without a text of the same number, and out-of-range ids.
    for (int id : {0, -1, 40010, 40031, 40131, 57634, 1000000})
        EXPECT_TRUE(LoadText(static_cast<TextId>(id)).isEmpty()) << "string " << id;
}

// Stands for a translation file: every numbered text in brackets.
class BracketTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char* = nullptr,
                      int = -1) const override {
        if (QByteArrayView(context) != "Texts")
            return QString();
        return u'[' + QString::fromUtf8(sourceText) + u']';
    }
    bool isEmpty() const override { return false; }
};

TEST(StringTableTest, TextsGoThroughTheInstalledTranslation) {
    int argc = 1;
    char name[] = "resources_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    BracketTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    EXPECT_EQ(LoadText(TextId::Welcome), "[Welcome to Orvex!]");
    // The placeholders survive translation and are still filled.
    EXPECT_EQ(TextWith(TextId::Joined, {"ann", "#c"}), "[* ann has joined #c]");
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(LoadText(TextId::Welcome), "Welcome to Orvex!");
}

} // namespace
} // namespace orvex
