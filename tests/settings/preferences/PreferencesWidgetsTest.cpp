// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/CodePageTable.h"
#include "settings/preferences/PreferencesForm.h"
#include "settings/preferences/SoundFilePicker.h"
#include "settings/preferences/SpinnerList.h"
#include "tests/settings/preferences/PreferencesFixture.h"

#include "resources/TextId.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include <set>

using namespace Qt::Literals::StringLiterals;

namespace orvex {
namespace {

using Id = ControlId;

// Collects the object names in the widget tree that parse as whole numbers, which is how the
// dialog's controls carry their ControlId. An empty name or a word such as "dashes" fails toInt
// and is left out. Because the result is a set, comparing it reveals a missing or an extra number,
// but not two widgets sharing one.
std::set<int> NumberedControls(const PreferencesDialog& dialog) {
    std::set<int> ids;
    for (const QWidget* child : dialog.findChildren<QWidget*>()) {
        bool numbered = false;
        const int id = child->objectName().toInt(&numbered);
        if (numbered)
            ids.insert(id);
    }
    return ids;
}

// Only when asked for, as the documentation's pictures of both layouts.
void SaveScreenshot(QWidget& dialog, const char* name) {
    const QByteArray folder = qgetenv("ORVEX_SCREENSHOT_DIR");
    // An unset variable and an empty one both read as empty, so an ordinary run writes no
    // pictures.
    if (folder.isEmpty())
        return;
    // Pending layout and scroll work is handled first, so that the grab shows the dialog in its
    // settled state.
    QApplication::processEvents();
    dialog.grab().save(QFile::decodeName(folder) + u'/' + QLatin1String(name));
}

// Each layout must carry exactly the common numbers plus its own: 23 + 5 = 28 for Smartphone and
// 23 + 1 = 24 for PocketPC. The hidden check boxes, 1038 and 1030, are both in the common set, so
// the layout that hides one must still create it.
TEST(PreferencesLayouts, BothOfferTheSameControlsByNumber) {
    const std::set<int> common{1000, 1001, 1002, 1003, 1004, 1006, 1007, 1008, 1030, 1031, 1032,
                               1033, 1038, 1039, 1040, 1041, 1042, 1070, 1071, 1072, 1073, 1074, 1075};
    const struct {
        DeviceKind kind;
        std::set<int> own; // beyond the common ones
        int hidden;        // the check box this layout keeps hidden
        const char* shot;
    } layouts[] = {
        {DeviceKind::Smartphone, {1005, 1009, 1010, 1034, 1076}, 1038, "preferences-smartphone.png"},
        {DeviceKind::PocketPC, {1035}, 1030, "preferences-pocketpc.png"},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(KindName(layout.kind));
        PreferencesFixture f;
        PreferencesDialog& dialog = f.Open(layout.kind);
        SaveScreenshot(dialog, layout.shot);
        std::set<int> expected = common;
        expected.insert(layout.own.begin(), layout.own.end());
        EXPECT_EQ(NumberedControls(dialog), expected);
        // The numbers found as object names must also resolve through the dialog's own lookup by
        // id.
        for (int id : expected)
            EXPECT_EQ(dialog.Control(static_cast<ControlId>(id)) == nullptr, false) << id;
        EXPECT_TRUE(dialog.Control(static_cast<ControlId>(layout.hidden))->isHidden());

        EXPECT_EQ(f.Edit(Id::Password)->echoMode(), QLineEdit::Password);
        EXPECT_EQ(f.Edit(Id::AccountPassword)->echoMode(), QLineEdit::Password);
        EXPECT_FALSE(f.Edit(Id::Port)->validator() == nullptr);
        QLineEdit* port = f.Edit(Id::Port);
        // Clearing first keeps the stored port out of the result. The two key events then reach
        // the field as typing: the validator refuses the letter, the digit stays, and the text is
        // "7".
        port->clear();
        port->setFocus();
        QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, u"a"_s);
        QKeyEvent digit(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, u"7"_s);
        QApplication::sendEvent(port, &letter);
        QApplication::sendEvent(port, &digit);
        EXPECT_EQ(port->text(), u"7"_s);

        QComboBox* codePages = f.List(Id::CodePage);
        // The loop indexes the table by row, so a differing count has to end the test here. Row
        // order must match table order, and each row keeps its code page number as item data.
        ASSERT_EQ(codePages->count(), static_cast<int>(CodePageTable.size()));
        for (int row = 0; row < codePages->count(); ++row) {
            EXPECT_EQ(codePages->itemText(row), CodePageLabel(CodePageTable[row]));
            EXPECT_EQ(codePages->itemData(row).toUInt(), CodePageTable[row].codePage);
        }
        QComboBox* servers = f.List(Id::ServerList);
        ASSERT_EQ(servers->count(), static_cast<int>(f.settings.Networks.size()));
        for (int index = 0; index < servers->count(); ++index)
            EXPECT_EQ(servers->itemText(index), f.settings.Networks[index].name);

        const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
        EXPECT_EQ(dialog.findChildren<QLabel*>(u"dashes"_s).size(), 3);
        for (const QLabel* label : labels)
            EXPECT_TRUE(label->font().bold()) << label->text().toStdString();
        // Finding the label through its buddy rather than its text checks the link to the nickname
        // field as well as the wording.
        auto* nickLabel = *std::find_if(labels.begin(), labels.end(), [&](const QLabel* label) {
            return label->buddy() == f.Edit(Id::Nickname);
        });
        EXPECT_EQ(nickLabel->text(), u"Nickname:"_s);

        // Taller than the screen: a page is a tenth of what is hidden, a line a hundredth.
        QScrollBar* bar = dialog.findChild<QScrollArea*>()->verticalScrollBar();
        // Without something to scroll, the two step checks below would compare against 0. The
        // divisions drop the remainder: a maximum of 437 gives a page step of 43 and a single step
        // of 4.
        EXPECT_GT(bar->maximum(), 0);
        EXPECT_EQ(bar->pageStep(), bar->maximum() / 10);
        EXPECT_EQ(bar->singleStep(), bar->maximum() / 100);
    }
}

TEST(PreferencesLayouts, BothShowTheTlsBoxBetweenPortAndPassword) {
    const struct {
        DeviceKind kind;
        const char* shot;
    } layouts[] = {
        {DeviceKind::Smartphone, "preferences-tls-smartphone.png"},
        {DeviceKind::PocketPC, "preferences-tls-pocketpc.png"},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(KindName(layout.kind));
        PreferencesFixture f;
        PreferencesDialog& dialog = f.Open(layout.kind);
        QCheckBox* tls = f.Check(Id::SecureConnection);
        // Scrolls the box into view for the picture; the checks below do not depend on the scroll
        // position.
        dialog.findChild<QScrollArea*>()->ensureWidgetVisible(tls);
        SaveScreenshot(dialog, layout.shot);
        EXPECT_FALSE(tls->isHidden());
        EXPECT_EQ(tls->text(), u"Secure connection (TLS)"_s);
        // y() is relative to the parent widget, so these comparisons rely on the three controls
        // sharing one parent.
        EXPECT_GT(tls->y(), f.Edit(Id::Port)->y());
        EXPECT_LT(tls->y(), f.Edit(Id::Password)->y());
    }
}

TEST(PreferencesLayouts, SpinnerListsWrapAroundWithLeftAndRight) {
    PreferencesFixture f;
    f.Open(DeviceKind::Smartphone);
    // The cast is unchecked, so this id must belong to a SpinnerList in the Smartphone layout.
    auto* list = static_cast<SpinnerList*>(f.List(Id::CodePage));
    list->setCurrentIndex(0);
    const auto press = [list](Qt::Key key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(list, &event);
    };
    press(Qt::Key_Left);
    // Index 14 is the last of 15 rows, so a step left from 0 wraps to the end and a step right
    // returns to 0. Adding or removing a code page changes this number here and in the arrow check
    // below.
    EXPECT_EQ(list->currentIndex(), 14);
    press(Qt::Key_Right);
    EXPECT_EQ(list->currentIndex(), 0);
    press(Qt::Key_Down);
    EXPECT_EQ(list->currentIndex(), 0) << "Up and Down move between controls";

    // The arrows beside it step the same way.
    const QList<QToolButton*> arrows =
        f.dialog->Control(ControlId::CodePageUpDown)->findChildren<QToolButton*>();
    ASSERT_EQ(arrows.size(), 2);
    // The list stands at 0 again, so the first arrow, which steps backwards, must wrap to 14 as
    // the Left key did.
    arrows[0]->click();
    EXPECT_EQ(list->currentIndex(), 14);
}

TEST(PreferencesLayouts, SoundFileFiltersComeFromTheNumberedText) {
    EXPECT_EQ(SoundFileNameFilters(LoadText(TextId::SoundFileFilters)),
              (QStringList{u"(*.wav) (*.wav)"_s, u"(*.*) (*.*)"_s}));
    // Separators with nothing between them must give an empty list, not empty filters.
    EXPECT_EQ(SoundFileNameFilters(u"##"_s), QStringList{});
}

TEST(PreferencesLayouts, ThePickedSoundFileReachesTheSettingsOnlyOnOk) {
    PreferencesFixture f;
    const QString picked = f.store.Path() + u"/chime.wav"_s;
    QFile file(picked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    // Both rounds share one fixture and its settings, so Cancel has to come first. After an OK
    // round the settings would already hold the picked path, and the Cancel round could no longer
    // show that nothing was written.
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        f.Open(DeviceKind::PocketPC);
        QStringList filters;
        // The timer is set before the click because the click returns only once the chooser has
        // closed. The lambda runs in the chooser's own event loop, where it records the filters,
        // picks the file and accepts.
        QTimer::singleShot(0, [&] {
            auto* chooser = f.dialog->findChild<QFileDialog*>();
            ASSERT_NE(chooser, nullptr);
            filters = chooser->nameFilters();
            chooser->selectFile(picked);
            // QFileDialog declares accept() protected while QDialog has it public. The call is
            // virtual, so the file dialog's version still runs.
            static_cast<QDialog*>(chooser)->accept();
        });
        qobject_cast<QPushButton*>(f.dialog->Control(Id::PickSoundFile))->click();
        EXPECT_EQ(filters, SoundFileNameFilters(LoadText(TextId::SoundFileFilters)));
        // The field shows the path in both rounds, before either button is used. Cleaning both
        // sides keeps a difference in separators or redundant parts from failing the check.
        EXPECT_EQ(QDir::cleanPath(f.Edit(Id::SoundFile)->text()), QDir::cleanPath(picked));
        ok ? f.Ok() : f.Cancel();
        EXPECT_EQ(f.settings.SndFile == picked, ok);
    }
}

} // namespace
} // namespace orvex
