// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/dialogs/MacroListDialog.h"
#include "settings/dialogs/HandheldDialog.h"
#include "tests/settings/dialogs/DialogTestSupport.h"

#include "platform/shell/SoftKeyBar.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace orvex {
namespace {

using namespace std::string_literals;

// Drives a MacroListDialog with the commands and keys a user would cause, and compares the visible
// list, the input line and the stored value. The fixture creates the macros object once the store
// is in place, OpenDialog gives it the input line and a window, and Send delivers commands to that
// window. List and Editor reach through the window, so they may be used only while it is open.
// Text typed into a label, like the removal of a closed window, needs a turn of event handling
// before it can be checked.
constexpr ControlId kList = ControlId::MacrosList;
constexpr CommandId kPaste = CommandId::PasteToInput;
constexpr CommandId kAdd = CommandId::AddMacro;
constexpr CommandId kEdit = CommandId::EditMacro;
constexpr CommandId kDelete = CommandId::DeleteMacro;
constexpr CommandId kClose = CommandId::CloseDialog;

class MacroListDialogTest : public DialogTest {
protected:
    HandheldDialog* OpenDialog(DeviceKind kind = DeviceKind::PocketPC) {
        macros->SetInputLine(&inputLine);
        return macros->Open(&mainWindow, kind);
    }

    // The cast gives null when the window has no such list, and callers use the result unchecked.
    QListWidget* List() const {
        return qobject_cast<QListWidget*>(macros->Window()->Control(kList));
    }

    QStringList ListTexts() const {
        QStringList texts;
        for (int row = 0; row < List()->count(); ++row)
            texts.append(List()->item(row)->text());
        return texts;
    }

    // The label editor the list opened, which has the dialog's focus.
    QLineEdit* Editor() const { return qobject_cast<QLineEdit*>(macros->Window()->focusWidget()); }

    void SelectRow(int row) const { List()->setCurrentRow(row); }

    // Gives an empty text when nothing is selected.
    QString SelectedText() const {
        const QList<QListWidgetItem*> selected = List()->selectedItems();
        return selected.isEmpty() ? QString() : selected.first()->text();
    }

    // Does not close anything itself. It first runs pending events, deferred deletions included,
    // because the window pointer is cleared only when the window is really gone.
    bool Closed() {
        ProcessEvents();
        return macros->Window() == nullptr;
    }

    // A new object reads the store again, so this shows what was saved and not what the open
    // object remembers.
    QStringList StoredTexts() {
        MacroListDialog reloaded;
        return reloaded.Macros();
    }

    QLineEdit inputLine;
    // Held by pointer so that a test can replace it after switching to a fresh store, since the
    // macros are loaded on construction.
    std::unique_ptr<MacroListDialog> macros = std::make_unique<MacroListDialog>();
};

TEST_F(MacroListDialogTest, LoadsTheStoredPiecesInStoredOrder) {
    // An empty piece is skipped, a last piece without its closing zero is dropped, and a value of
    // 4096 + 2 characters is too long and gives no macros at all. Loading does not sort: zeta
    // stays before alpha.
    const struct {
        const char* description;
        std::optional<std::u16string> stored;
        QStringList expected;
    } cases[] = {
        {"a text, an empty piece, another text", u"zeta\0\0alpha\0\0\0"s, {"zeta", "alpha"}},
        {"a last piece without its zero", u"one\0two"s, {"one"}},
        {"no macros", u"\0\0"s, {}},
        {"longer than 4096 characters", std::u16string(4096, u'x') + u"\0\0"s, {}},
        {"missing", std::nullopt, {}},
    };
    for (const auto& row : cases) {
        // Takes the place of the fixture's store for this row, so no row sees the value of the one
        // before.
        TemporaryStore fresh;
        if (row.stored)
            StoreMacrosValue(*row.stored);
        MacroListDialog loaded;
        EXPECT_EQ(loaded.Macros(), row.expected) << row.description;
        // Loading must leave the store untouched, even when the value is missing or unusable.
        EXPECT_EQ(StoredMacrosValue(), row.stored) << row.description << ": nothing written";
    }
}

TEST_F(MacroListDialogTest, FirstCloseWritesTheEmptyList) {
    QString title;
    // Exec blocks until the dialog closes, so the checks are queued first and run inside its event
    // loop, when the window exists.
    QTimer::singleShot(0, [this, &title] {
        title = macros->Window()->windowTitle();
        EXPECT_EQ(StoredMacrosValue(), std::nullopt);
        Send(macros->Window(), kClose);
    });
    EXPECT_EQ(macros->Exec(&mainWindow, DeviceKind::Smartphone), 0);
    EXPECT_EQ(title, "Macros List");
    EXPECT_EQ(macros->Window(), nullptr);
    // Each macro is stored with a closing zero, and two more zeros follow the last one. An empty
    // list is therefore just those two.
    EXPECT_EQ(StoredMacrosValue(), u"\0\0"s);
}

TEST_F(MacroListDialogTest, ListIsSortedAndEveryCloseSavesItsOrder) {
    for (const char* text : {"Carol", "alice", "Bob"})
        macros->AddMacro(QString::fromLatin1(text));
    for (const CommandId closing : {kClose, CommandId::DialogCancel, CommandId::DialogOk}) {
        OpenDialog();
        // The order ignores case: by character code "Bob" and "Carol" would come before "alice".
        // The first row is selected on opening.
        EXPECT_EQ(ListTexts(), QStringList({"alice", "Bob", "Carol"}));
        EXPECT_EQ(SelectedText(), "alice");
        Send(macros->Window(), closing);
        EXPECT_TRUE(Closed()) << static_cast<int>(closing);
        EXPECT_EQ(StoredMacrosValue(), u"alice\0Bob\0Carol\0\0\0"s) << static_cast<int>(closing);
        EXPECT_EQ(macros->Macros(), QStringList({"alice", "Bob", "Carol"}));
        // Clears the stored value between rounds, so the next way of closing has to write it
        // again. The macros object still holds its list.
        StoreMacrosValue(u"\0\0"s);
    }
}

TEST_F(MacroListDialogTest, AddedItemTakesTheConfirmedTextButNeverAnEmptyOne) {
    const struct {
        const char* description;
        QString typed;
        QString kept;
    } cases[] = {
        {"a typed text", "hello there", "hello there"},
        {"an emptied label", "", "default"},
    };
    for (const auto& row : cases) {
        TemporaryStore fresh;
        // The object must be rebuilt after the store is switched, or it would carry the item of
        // the previous row along.
        macros = std::make_unique<MacroListDialog>();
        OpenDialog();
        Send(macros->Window(), kAdd);
        ASSERT_NE(Editor(), nullptr) << row.description;
        // A new item exists as "default" before anything is typed. An emptied label is refused, so
        // this text remains.
        EXPECT_EQ(Editor()->text(), "default");
        Editor()->setText(row.typed);
        PressKey(Editor(), Qt::Key_Return);
        ProcessEvents();
        EXPECT_EQ(ListTexts(), QStringList{row.kept}) << row.description;
        Send(macros->Window(), kClose);
        EXPECT_TRUE(Closed());
        EXPECT_EQ(StoredTexts(), QStringList{row.kept}) << row.description;
    }
}

TEST_F(MacroListDialogTest, DoneWaitsForAnEditButNotForTheLabelOfAnAddedItem) {
    macros->AddMacro("first");
    OpenDialog();
    Send(macros->Window(), kEdit);
    EXPECT_TRUE(macros->EditingLabel());
    Editor()->setText("renamed");
    // An edit of an existing item holds the dialog open until its label is confirmed.
    Send(macros->Window(), CommandId::DialogOk);
    EXPECT_FALSE(Closed());
    PressKey(Editor(), Qt::Key_Return);
    ProcessEvents(); // the editor confirms on its next turn
    EXPECT_FALSE(macros->EditingLabel());

    Send(macros->Window(), kAdd);
    // For an added item the dialog closes at once, and the unconfirmed text is lost: "default" is
    // stored.
    Editor()->setText("typed but not confirmed");
    Send(macros->Window(), CommandId::DialogOk);
    EXPECT_TRUE(Closed());
    EXPECT_EQ(StoredTexts(), QStringList({"default", "renamed"}));
}

TEST_F(MacroListDialogTest, EditEndsWhenAnotherItemIsChosenOrTheItemDeleted) {
    macros->AddMacro("a");
    macros->AddMacro("b");
    OpenDialog();
    Send(macros->Window(), kEdit);
    ASSERT_TRUE(macros->EditingLabel());
    // The edit was on row 0, so choosing row 1 ends it. The next edit and the deletion then
    // concern "b", which leaves "a".
    SelectRow(1);
    EXPECT_FALSE(macros->EditingLabel());

    Send(macros->Window(), kEdit);
    ASSERT_TRUE(macros->EditingLabel());
    Send(macros->Window(), kDelete);
    EXPECT_FALSE(macros->EditingLabel());
    // Closing with DialogOk also shows that no edit is still pending, because a pending one would
    // keep the dialog open.
    Send(macros->Window(), CommandId::DialogOk);
    EXPECT_TRUE(Closed());
    EXPECT_EQ(StoredTexts(), QStringList{"a"});
}

TEST_F(MacroListDialogTest, PasteCutsTo254AndReplacesTheInputSelection) {
    // The macro has 300 characters, and the limit falls exactly where the b's begin, so a single b
    // in the input line would show a wrong cut.
    const QString longMacro = QString(254, 'a') + QString(46, 'b');
    macros->AddMacro(longMacro);
    inputLine.setText("say world!");
    // Selects the five characters of "world". The paste replaces them, keeps "say " and "!", and
    // leaves the cursor behind the inserted text at 4 + 254 = 258.
    inputLine.setSelection(4, 5);
    OpenDialog();
    Send(macros->Window(), kPaste);
    EXPECT_EQ(inputLine.text(), "say " + QString(254, 'a') + "!");
    EXPECT_EQ(inputLine.cursorPosition(), 4 + 254);
    EXPECT_FALSE(inputLine.isUndoAvailable());
    EXPECT_TRUE(Closed());
    EXPECT_EQ(StoredTexts(), QStringList{longMacro}); // the stored macro stays whole
}

TEST_F(MacroListDialogTest, CommandsNeedingASelectionDoNothingWithoutOne) {
    inputLine.setText("typed");
    OpenDialog();
    // The list is still empty, so there is nothing that could be selected. Paste, which normally
    // closes the dialog, must leave it open too.
    for (const CommandId command : {kPaste, kEdit, kDelete})
        Send(macros->Window(), command);
    EXPECT_FALSE(Closed());
    EXPECT_FALSE(macros->EditingLabel());
    EXPECT_EQ(inputLine.text(), "typed");

    Send(macros->Window(), kClose);
    macros->AddMacro("b");
    macros->AddMacro("a");
    OpenDialog();
    // Now there are items but no selection, and a delete must not fall back to some current row.
    List()->clearSelection();
    Send(macros->Window(), kDelete);
    EXPECT_EQ(ListTexts().size(), 2);
    SelectRow(0);
    Send(macros->Window(), kDelete);
    EXPECT_EQ(ListTexts(), QStringList{"b"});
}

TEST_F(MacroListDialogTest, SavesTheFirstTwentyInListOrder) {
    // Added in descending order, so the twenty kept, m00 to m19, are the first of the sorted list
    // and not the first added.
    for (int n = 24; n >= 0; --n)
        macros->AddMacro(QString::asprintf("m%02d", n));
    OpenDialog();
    EXPECT_EQ(List()->count(), 25);
    Send(macros->Window(), kClose);
    ASSERT_TRUE(Closed());
    QStringList first20;
    for (int n = 0; n < 20; ++n)
        first20.append(QString::asprintf("m%02d", n));
    // Closing also shortens the list in memory, so it agrees with the store.
    EXPECT_EQ(macros->Macros(), first20);
    EXPECT_EQ(StoredTexts(), first20);
}

TEST_F(MacroListDialogTest, TextAtTheRoomsEndIsCutAndLaterOnesDropped) {
    macros->AddMacro(QString(4000, 'a'));
    macros->AddMacro(QString(200, 'b'));
    macros->AddMacro("c");
    OpenDialog();
    Send(macros->Window(), kClose);
    ASSERT_TRUE(Closed());
    // The value has room for 4096 characters, two of them for the final zeros. The first macro
    // takes 4000 + 1 = 4001 of the other 4094, which leaves 93: 92 b's and their zero. Nothing is
    // left for "c".
    const QStringList kept{QString(4000, 'a'), QString(4094 - 4001 - 1, 'b')};
    EXPECT_EQ(macros->Macros(), kept);
    EXPECT_EQ(StoredMacrosValue()->size(), 4096u);
    EXPECT_EQ(StoredTexts(), kept);
}

TEST_F(MacroListDialogTest, DialogWithoutItsSoftKeyBarNeverSaves) {
    StoreMacrosValue(u"kept\0\0\0"s);
    MacroListDialog loaded;
    DialogResource noBar = DialogResources(DialogKind::MacrosList);
    // No bar has this number, so the window opens without its controls. Closing it must not take
    // the missing list for an empty one and overwrite the stored macros.
    noBar.pocketPcBar = static_cast<SoftKeyBarId>(9999);
    HandheldDialog* dialog = loaded.Open(&mainWindow, DeviceKind::PocketPC, noBar);
    EXPECT_EQ(dialog->Control(kList), nullptr);
    Send(dialog, kClose);
    ProcessEvents();
    EXPECT_EQ(loaded.Window(), nullptr);
    EXPECT_EQ(loaded.Macros(), QStringList{"kept"});
    EXPECT_EQ(StoredMacrosValue(), u"kept\0\0\0"s);
}

TEST_F(MacroListDialogTest, PocketPcTapAndHoldOpensTheContextMenuOnTheItem) {
    macros->AddMacro("a");
    macros->AddMacro("b");
    OpenDialog(DeviceKind::PocketPC);
    EXPECT_EQ(SoftKeyBar::Of(macros->Window())->BarId(), SoftKeyBarId::PocketPcDialog);
    // A press of the right button stands for tap and hold. The position is in viewport
    // coordinates, which is where the event is sent. Row "a" is selected on opening, so deleting
    // "b" shows that the press chose the item under it.
    const QPoint onB = List()->visualItemRect(List()->item(1)).center();
    QMouseEvent click(QEvent::MouseButtonPress, onB, List()->viewport()->mapToGlobal(onB),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(List()->viewport(), &click);

    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QStringList items;
    for (const QAction* action : menu->actions())
        items.append(action->isSeparator() ? "-" : action->text());
    EXPECT_EQ(items, QStringList({"Paste", "-", "Add", "Edit", "Delete"}));
    // The separator counts as an entry, so Delete has index 4. Triggering an action does not close
    // the popup, hence the hide that follows.
    menu->actions().at(4)->trigger();
    menu->hide();
    ProcessEvents();
    EXPECT_EQ(ListTexts(), QStringList{"a"});
}

TEST_F(MacroListDialogTest, SmartphoneSoftKeysAndBackKeyInTheLabelEditor) {
    OpenDialog(DeviceKind::Smartphone);
    SoftKeyBar* bar = SoftKeyBar::Of(macros->Window());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->BarId(), SoftKeyBarId::MacrosList);
    EXPECT_EQ(bar->KeyButton(0)->text(), "Paste");
    EXPECT_EQ(bar->KeyButton(1)->text(), "Menu");
    // The soft key menu leads to the same command that other tests send directly.
    bar->FindAction(kAdd)->trigger();
    ASSERT_NE(Editor(), nullptr);
    PressKey(Editor(), Qt::Key_End); // the editor starts with its text selected
    // Escape plays the back key: in the editor it removes the last character instead of closing
    // the dialog. The End key clears the selection first, so that only one character is at stake.
    PressKey(Editor(), Qt::Key_Escape);
    EXPECT_EQ(Editor()->text(), "defaul");
    EXPECT_FALSE(Closed());
    bar->FindAction(kClose)->trigger();
    EXPECT_TRUE(Closed());
    // The shortened label was never confirmed, so "default" is stored and not "defaul".
    EXPECT_EQ(StoredTexts(), QStringList{"default"});
}

} // namespace
} // namespace orvex
