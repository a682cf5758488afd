// SPDX-License-Identifier: GPL-3.0-or-later
// Runs with LANG=de_DE.UTF-8: the window as a German user starts it.
#include "events/CtcpRequests.h"
#include "resources/TextId.h"
#include "resources/Translations.h"
#include "settings/dialogs/AboutDialog.h"
#include "settings/dialogs/MacroListDialog.h"
#include "settings/dialogs/SendLinesDialog.h"
#include "settings/dialogs/TrafficCounterDialog.h"
#include "settings/dialogs/TrustCertificateDialog.h"
#include "settings/dialogs/UsersListDialog.h"
#include "settings/preferences/PreferencesDialog.h"
#include "tests/shell/StandInServerFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QRegularExpression>

#include <functional>
#include <memory>
#include <set>

namespace orvex::test {
namespace {

using namespace Qt::Literals::StringLiterals;

const QString kBuilt = QStringLiteral(ORVEX_TRANSLATIONS_DIR);

// Texts that are German as they stand.
const std::set<QString> kSameInGerman{
    u"OK"_s,
    u"Server"_s,
    u"&Server"_s,
    u"Server:"_s,
    u"Port:"_s,
    u"Nickname:"_s,
    u"Tab"_s,
    u"&Tab"_s,
    u"Nick"_s,
    u"&Whois"_s,
    u"System"_s,
    u"Orvex"_s,
    u"System \u00b7 Orvex"_s,
    u"UTF-8 (Unicode)"_s,
    u"- %s - %s."_s,
    u"-> %s: %s"_s,
    // The sound files' filter: its labels are the patterns themselves.
    u"(*.wav)#*.wav#(*.*)#*.*##"_s,
    // The Mobile header's marks for Back and the menu.
    u"\u2039"_s,
    u"\u22ee"_s,
};

// Not texts of the program: commands as typed, numbered placeholders the
// window fills, addresses, counts and marks.
bool IsNoWords(const QString& text) {
    // Anchored at both ends, so the whole text has to fit one alternative: "/join " and "12 KB"
    // are no words, while "12 lines" is checked. The last, empty alternative lets through widgets
    // and separators without text.
    static const QRegularExpression noWords(
        uR"(^(/\w+ ?|Tab\d|\d+( KB)?|[-.]+|[\w.@-]+\.(org|net|com)|[0-9A-F:]+|)$)"_s);
    return noWords.match(text).hasMatch();
}

// Controls that show what they are given: the stored servers, Qt's reasons
// for distrusting a certificate.
bool IsData(const QWidget& control) {
    // The controls are recognized by object name, so a control that shows outside data has to be
    // added here or its contents would be reported as English.
    return control.objectName() == ControlName(ControlId::ServerList) ||
           control.objectName() == ControlName(ControlId::TrustReasons);
}

// Each text a widget tree shows, with where it is, in the tree's order.
struct Shown {
    // The class and object name, used only to point to the widget in a failure message.
    QString where;
    QString text;
};

void AddText(std::vector<Shown>& texts, const QObject& object, const QString& text) {
    QString plain = text;
    plain.remove(u'&');
    // The text is stored with its & for the shortcut, which is why kSameInGerman lists both
    // "Server" and "&Server".
    texts.push_back(
        {QString::fromLatin1(object.metaObject()->className()) + u' ' + object.objectName(), text});
}

// The order depends only on how the tree was built, so two builds of the same widgets can be
// compared entry by entry.
std::vector<Shown> ShownTexts(const QWidget& root) {
    std::vector<Shown> texts;
    // findChildren returns only descendants, so the root's own title is added by hand.
    AddText(texts, root, root.windowTitle());
    for (const QWidget* widget : root.findChildren<QWidget*>()) {
        if (IsData(*widget))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            AddText(texts, *label, label->text());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            AddText(texts, *button, button->text());
        else if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            AddText(texts, *group, group->title());
        else if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
            AddText(texts, *edit, edit->placeholderText());
        else if (const auto* menu = qobject_cast<const QMenu*>(widget))
            AddText(texts, *menu, menu->title());
        // Not part of the chain above, because a combo box holds many texts, one for each entry.
        if (const auto* list = qobject_cast<const QComboBox*>(widget);
            list != nullptr && !IsData(*list)) {
            for (int i = 0; i < list->count(); ++i)
                AddText(texts, *list, list->itemText(i));
        }
    }
    // Actions are not widgets, so the walk above misses them. This is where the texts of the menu
    // items come from.
    for (const QAction* action : root.findChildren<QAction*>())
        AddText(texts, *action, action->text());
    return texts;
}

// Only when asked for: pictures of the German widgets, to see that every
// text fits.
void SaveScreenshot(QWidget& widget, const char* what) {
    const QByteArray folder = qgetenv("ORVEX_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    // Counts over the whole run, so widgets pictured under the same name, such as the two
    // certificate dialogs, do not overwrite each other.
    static int number = 0;
    widget.show();
    // Lets the layout settle first, since the picture is meant to show whether the texts fit.
    QCoreApplication::processEvents();
    widget.grab().save(QFile::decodeName(folder) +
                       QStringLiteral("/de-%1-%2.png")
                           .arg(QString::fromLatin1(what).replace(u' ', u'-'))
                           .arg(++number));
}

class GermanWindowTest : public StandInServerFixture {
protected:
    void SetUp() override {
        StandInServerFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so a wrong environment is
        // reported once and not as a heap of untranslated texts.
        ASSERT_EQ(QLocale::system().name(), "de_DE") << "the test runs with LANG=de_DE.UTF-8";
    }

    // The system's language, as the program takes it at start.
    static LanguageInUse German() { return UseLanguage(QString(), kBuilt); }

    // Builds the same widgets in English and in German and finds every text
    // left the same that is a word of the program's.
    static void ExpectAllGerman(const char* what,
                                const std::function<std::unique_ptr<QWidget>()>& make) {
        SCOPED_TRACE(what);
        std::vector<Shown> english;
        {
            // The inner scope destroys the English widget before the language changes. Only its
            // texts are kept.
            const std::unique_ptr<QWidget> widget = make();
            english = ShownTexts(*widget);
        }
        // Declared before the German widget and so destroyed after it. Its end also lets the next
        // call build its first widget in English again.
        const LanguageInUse german = German();
        ASSERT_EQ(german.code, "de");
        const std::unique_ptr<QWidget> widget = make();
        SaveScreenshot(*widget, what);
        const std::vector<Shown> shown = ShownTexts(*widget);
        // Has to be fatal, because the loop below uses one index for both lists.
        ASSERT_EQ(shown.size(), english.size()) << "the same widgets in both languages";
        int words = 0;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const QString& text = shown[i].text;
            if (IsNoWords(text))
                continue;
            ++words;
            // An unchanged text passes only if it is in kSameInGerman. A new text that is the same
            // in both languages has to be entered there.
            EXPECT_TRUE(text != english[i].text || kSameInGerman.contains(text))
                << "English left in " << shown[i].where.toStdString() << ": \""
                << text.toStdString() << '"';
        }
        // Without this, a walk that found nothing would pass with nothing checked.
        EXPECT_GT(words, 0) << "the walk found the texts";
    }

    std::unique_ptr<QWidget> Window(DeviceKind kind) {
        window.reset();
        Build(kind);
        // Hands the window over to the caller and leaves the fixture's pointer null, so the window
        // is destroyed with the caller's widget and not a second time by the fixture.
        return std::unique_ptr<QWidget>(window.release());
    }

    // The first line the client writes that holds `part`, while the window
    // is served.
    std::optional<std::string> ServedLine(std::string_view part) {
        std::optional<std::string> found;
        // The reading is done between rounds of the event loop, because the client in this same
        // process can write only while its events run.
        ProcessEventsUntil([&] {
            // A wait of 0 ms takes only what is already there and returns to the event loop. Lines
            // before the match are read and dropped, so a later read does not see them. If time
            // runs out, the result stays empty.
            while (std::optional<std::string> line = server.ReadLine(0ms)) {
                if (line->find(part) != std::string::npos) {
                    found = std::move(line);
                    return true;
                }
            }
            return false;
        });
        return found;
    }

    ClientSettings settings;
    // The users dialog is given a pointer to this line, so it is a member and outlives the dialogs
    // built in the test.
    QLineEdit inputLine;
};

TEST_F(GermanWindowTest, TheMenusOfEveryLayoutAreGerman) {
    for (DeviceKind kind : {DeviceKind::Desktop, DeviceKind::PocketPC, DeviceKind::Smartphone}) {
        ExpectAllGerman(kind == DeviceKind::Desktop    ? "desktop"
                        : kind == DeviceKind::PocketPC ? "Pocket PC"
                                                       : "Smartphone",
                        [&] { return Window(kind); });
    }
}

TEST_F(GermanWindowTest, TheDialogsAreGerman) {
    // The two certificates differ only in the last field, which the second leaves at its default.
    // The dialog is walked with it filled and with it empty.
    const UntrustedCertificate changed{u"irc.example.org"_s, {u"expired"_s}, "ab", "cd"};
    const UntrustedCertificate unknown{u"irc.example.org"_s, {u"expired"_s}, "ab"};
    MacroListDialog macros;
    for (DeviceKind kind : {DeviceKind::Desktop, DeviceKind::Smartphone}) {
        ExpectAllGerman("Preferences",
                        [&] { return std::make_unique<PreferencesDialog>(settings, kind); });
        ExpectAllGerman("About", [&] { return std::make_unique<AboutDialog>(kind, nullptr); });
        ExpectAllGerman("Traffic Counter", [&] {
            return std::make_unique<TrafficCounterDialog>(TrafficCounters{}, kind, nullptr);
        });
        ExpectAllGerman("Users List", [&] {
            return std::make_unique<UsersListDialog>(QStringList{u"alice"_s}, &inputLine, kind,
                                                     nullptr);
        });
        ExpectAllGerman("Send Lines", [&] {
            return std::make_unique<SendLinesDialog>(12, u"#c"_s, kind, nullptr);
        });
        for (const UntrustedCertificate* certificate : {&changed, &unknown})
            ExpectAllGerman("Trust Certificate", [&] {
                return std::make_unique<TrustCertificateDialog>(*certificate, kind, nullptr);
            });
        ExpectAllGerman("Macros List", [&] {
            HandheldDialog* shown = macros.Open(nullptr, kind);
            // The returned unique_ptr owns the dialog, so Qt must not delete it on closing as
            // well.
            shown->setAttribute(Qt::WA_DeleteOnClose, false);
            return std::unique_ptr<QWidget>(shown);
        });
    }
}

TEST_F(GermanWindowTest, TheStringTableIsGerman) {
    const LanguageInUse german = German();
    for (TextId id : AllTextIds()) {
        // A text with %n can be loaded only with a count, and 2 asks for the plural.
        const QString text = SourceText(id).contains(u"%n") ? LoadText(id, 2) : LoadText(id);
        EXPECT_TRUE(text != SourceText(id) || kSameInGerman.contains(text))
            << "English left in text " << static_cast<int>(id) << ": \"" << text.toStdString()
            << '"';
    }
    // A count of 1 must choose the singular, "1 Zeile wartet". The first 28 characters are enough
    // to show it and leave the rest of the wording open.
    EXPECT_EQ(CountedTextWith(TextId::TypedLinesWaiting, 1, {}).left(28),
              u"* 1 Zeile wartet auf den Ver"_s);
}

// The chat is German; what goes to the server and the logs' stamps are the
// same in every language.
TEST_F(GermanWindowTest, WhatGoesOnTheWireAndIntoTheLogsStaysAsItIs) {
    // Held to the end of the test, so all that follows runs in German.
    const LanguageInUse german = German();
    RegistryKey().WriteNumber(u"ChatLogs"_s, 1);
    // A fatal failure inside the helper ends only the helper. This macro ends the test too, before
    // it uses a connection that is not there.
    ASSERT_NO_FATAL_FAILURE(BuildConnected());
    server.SendLine(":srv 001 me :Welcome");
    // The \x01 at both ends makes the message a CTCP request, which is answered by a NOTICE framed
    // in the same way.
    server.SendLine(":alice!a@h PRIVMSG me :\x01VERSION\x01");
    const std::optional<std::string> answer = ServedLine("NOTICE alice :\x01VERSION ");
    ASSERT_TRUE(answer);
    // The reply has to keep its English "on" between the version and the system, while the notice
    // in the chat about the same request is German.
    EXPECT_TRUE(QString::fromStdString(*answer).contains(
        QRegularExpression(uR"(:\x01VERSION Orvex [\d.]+ on .+\x01$)"_s)))
        << *answer;
    ASSERT_TRUE(WaitForLine("System", "* alice hat Ihr VERSION abgefragt"));
    // The first message from alice opens her private tab, and the notice about it is also the
    // first line of her log.
    server.SendLine(":alice!a@h PRIVMSG me :hallo");
    ASSERT_TRUE(WaitForLine("alice", "* Jetzt im Gespräch mit alice"));
    const QString log = store.Path() + "/data/orvex/logs/127.0.0.1/alice.log";
    // The file may be written after the line is shown, so its existence is waited for.
    ASSERT_TRUE(ProcessEventsUntil([&] { return QFile::exists(log); }));
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The stamp is year-month-day with a 24-hour time, not the German order of the date, and the
    // text behind it is the German line as shown. The pattern begins with ^ and so must match at
    // the start of the file.
    EXPECT_TRUE(QString::fromUtf8(file.readAll())
                    .contains(QRegularExpression(
                        uR"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d \* Jetzt im Gespräch mit alice\n)"_s)));
    window->RunCommand(CommandId::Quit);
    // Reads the next unread line and not just a later one: after the CTCP answer the client may
    // write nothing before its QUIT.
    EXPECT_EQ(server.ReadLine(), "QUIT :Orvex - bye bye!");
}

} // namespace
} // namespace orvex::test
