// SPDX-License-Identifier: GPL-3.0-or-later
#include "irc/TrafficCounters.h"
#include "platform/shell/SoftKeyBar.h"
#include "resources/Version.h"
#include "settings/dialogs/AboutDialog.h"
#include "settings/dialogs/TrafficCounterDialog.h"
#include "settings/dialogs/UsersListDialog.h"
#include "tests/settings/dialogs/DialogTestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSysInfo>
#include <QPushButton>

#include <functional>
#include <memory>

namespace orvex {
namespace {

// Checks the users list, traffic counter and about dialogs through their control ids, soft key
// bars and result codes rather than through their internals. The fixture supplies the input line
// that the users list pastes into, along with helpers that read lists and labels and that end an
// open dialog with a command. Table-driven tests build a fresh dialog for each row and place it
// against the fixture's main window, whose geometry the size checks depend on. Commands arrive
// through the shared Send helper or a click on a bar button, and the outcome is read back from
// visibility, the result and the input line.
constexpr CommandId kPaste = CommandId::PasteToInput;
constexpr CommandId kClose = CommandId::CloseDialog;

class SmallDialogsTest : public DialogTest {
protected:
    // Returns the row texts in list order. A control that is null or not a list gives an empty
    // result, so a comparison with expected names fails instead of crashing.
    static QStringList Items(const QWidget* control) {
        const auto* list = qobject_cast<const QListWidget*>(control);
        QStringList texts;
        for (int row = 0; list != nullptr && row < list->count(); ++row)
            texts.append(list->item(row)->text());
        return texts;
    }

    // A missing control, or one that is not a label, yields a marker text with the control's name,
    // so a comparison fails with a readable message instead of a null dereference.
    static QString Text(const HandheldDialog& dialog, ControlId control) {
        const auto* label = qobject_cast<const QLabel*>(dialog.Control(control));
        return label ? label->text() : QStringLiteral("<no label %1>").arg(ControlName(control));
    }

    // Runs `command` on an open dialog; true when it ended with result 0.
    static bool EndsWithResultZero(HandheldDialog& dialog, CommandId command) {
        dialog.open();
        // This has to follow open(), which resets the result to 0. With -1 in place, a 0 found
        // afterwards can only come from the command that ended the dialog.
        dialog.setResult(-1);
        Send(&dialog, command);
        return !dialog.isVisible() && dialog.result() == 0;
    }

    // Being a fixture member, this line is new and empty for each test and outlives the dialogs
    // that hold its address, since those are locals of the test bodies.
    QLineEdit inputLine;
};

TEST_F(SmallDialogsTest, BothLayoutsHaveTheSameControlsCaptionsAndBars) {
    const struct {
        const char* caption;
        // The dialogs take different constructor arguments, so each row wraps its own construction
        // and leaves only the device kind and the parent to the loop.
        std::function<std::unique_ptr<HandheldDialog>(DeviceKind, QWidget*)> make;
        std::vector<int> controls;
        // The bar id may depend on the layout: the traffic counter expects 118 on the smartphone
        // and 129 on the Pocket PC, while the other two dialogs use one id for both.
        int smartphoneBar;
        int pocketPcBar;
    } dialogs[] = {
        {"Users List",
         [this](DeviceKind kind, QWidget* parent) {
             return std::make_unique<UsersListDialog>(QStringList{"x"}, &inputLine, kind, parent);
         },
         {1011},
         107,
         107},
        {"Traffic Counter",
         [](DeviceKind kind, QWidget* parent) {
             return std::make_unique<TrafficCounterDialog>(TrafficCounters{}, kind, parent);
         },
         {1026, 1027, 1028, 1029},
         118,
         129},
        {"About Orvex",
         [](DeviceKind kind, QWidget* parent) {
             return std::make_unique<AboutDialog>(kind, parent);
         },
         {1017, 1018, 1019, 1020, 1021, 1022, 1023},
         132,
         132},
    };
    const struct {
        DeviceKind kind;
        const char* font;
    } layouts[] = {{DeviceKind::Smartphone, "Nina"}, {DeviceKind::PocketPC, "Tahoma"}};
    for (const auto& dialog : dialogs) {
        for (const auto& layout : layouts) {
            std::unique_ptr<HandheldDialog> made = dialog.make(layout.kind, &mainWindow);
            SCOPED_TRACE(std::string(dialog.caption) + " in " + layout.font);
            EXPECT_EQ(made->windowTitle(), dialog.caption);
            EXPECT_EQ(made->font().family(), layout.font);
            for (const int control : dialog.controls)
                EXPECT_NE(made->Control(static_cast<ControlId>(control)), nullptr) << control;
            const int bar =
                layout.kind == DeviceKind::Smartphone ? dialog.smartphoneBar : dialog.pocketPcBar;
            // An ASSERT, because the next line dereferences the bar. A failure here leaves the
            // test body at once, so the remaining dialogs and layouts go unchecked in that run.
            ASSERT_NE(SoftKeyBar::Of(made.get()), nullptr);
            EXPECT_EQ(static_cast<int>(SoftKeyBar::Of(made.get())->BarId()), bar);
            // Compared before the dialog is first opened, so the full-screen size must already be
            // set by construction.
            EXPECT_EQ(made->geometry(), mainWindow.geometry()); // full screen
            EXPECT_TRUE(EndsWithResultZero(*made, CommandId::DialogCancel));
        }
    }
}

TEST_F(SmallDialogsTest, UsersListSortsTheNamesAndPastesTheSelectedOneAtTheCaret) {
    inputLine.setText("hi !");
    inputLine.setCursorPosition(3);
    UsersListDialog dialog({"Carol", "alice", "Bob"}, &inputLine, DeviceKind::Smartphone,
                           &mainWindow);
    // The order ignores case: a plain comparison by character code would put "alice" after "Bob"
    // and "Carol".
    EXPECT_EQ(Items(dialog.Control(ControlId::UsersList)), QStringList({"alice", "Bob", "Carol"}));
    // The test selects no row, so this relies on the first sorted row being current from the
    // start. The five letters of "alice" go in at caret position 3, which moves the caret to 8.
    EXPECT_TRUE(EndsWithResultZero(dialog, kPaste));
    EXPECT_EQ(inputLine.text(), "hi alice!");
    EXPECT_EQ(inputLine.cursorPosition(), 8);
}

TEST_F(SmallDialogsTest, UsersListDoneReplacesTheInputSelection) {
    inputLine.setText("hello world");
    // Five characters from position 6 select "world", which the pasted name must replace rather
    // than join.
    inputLine.setSelection(6, 5);
    UsersListDialog dialog({"Carol", "alice", "Bob"}, &inputLine, DeviceKind::PocketPC,
                           &mainWindow);
    // Row 1 counts in the sorted list, where it is "Bob"; in the order the names were passed it
    // would be "alice".
    qobject_cast<QListWidget*>(dialog.Control(ControlId::UsersList))->setCurrentRow(1);
    EXPECT_TRUE(EndsWithResultZero(dialog, CommandId::DialogOk));
    EXPECT_EQ(inputLine.text(), "hello Bob");
}

// Two separate reasons for inserting nothing are covered: a closing command while a name could be
// pasted, and a pasting command with no row to take. The dialog must still end with result 0 in
// all four rows.
TEST_F(SmallDialogsTest, UsersListClosingOrAnEmptyListInsertsNothing) {
    const struct {
        const char* description;
        QStringList names;
        CommandId command;
    } cases[] = {
        {"Close", {"Bob"}, kClose},
        {"Cancel", {"Bob"}, CommandId::DialogCancel},
        {"Paste with no names", {}, kPaste},
        {"Done with no names", {}, CommandId::DialogOk},
    };
    for (const auto& row : cases) {
        inputLine.setText("kept");
        UsersListDialog dialog(row.names, &inputLine, DeviceKind::PocketPC, &mainWindow);
        EXPECT_TRUE(EndsWithResultZero(dialog, row.command)) << row.description;
        EXPECT_EQ(inputLine.text(), "kept") << row.description;
    }
}

TEST_F(SmallDialogsTest, TrafficCounterShowsKilobytesAsTheCountersStoodAtOpening) {
    {
        // The inner scope destroys the writing key before another one is opened, so the numbers
        // read below come back from the store and not from the object that wrote them.
        RegistryKey key;
        key.WriteNumber("send", 1048576);
        key.WriteNumber("recv", 3000);
    }
    // What the main window does at start.
    RegistryKey key;
    // Only the totals are filled in from the store; the session counters keep their initial
    // values, which is why those labels read 0 KB.
    TrafficCounters counters;
    counters.totalSent = key.ReadNumber("send", 0);
    counters.totalReceived = key.ReadNumber("recv", 0);

    TrafficCounterDialog dialog(counters, DeviceKind::PocketPC, &mainWindow);
    EXPECT_EQ(Text(dialog, ControlId::SessionSent), "0 KB");
    EXPECT_EQ(Text(dialog, ControlId::SessionReceived), "0 KB");
    // Bytes are divided by 1024 and the remainder dropped: 1048576 gives exactly 1024, while 3000
    // gives 2.9 and shows as 2.
    EXPECT_EQ(Text(dialog, ControlId::TotalSent), "1024 KB");
    EXPECT_EQ(Text(dialog, ControlId::TotalReceived), "2 KB");
    // The labels must keep the values from construction. If they followed the counters, the 4096
    // extra bytes would turn 1024 KB into 1028 KB once the dialog is shown.
    counters.totalSent += 4096;
    dialog.show();
    EXPECT_EQ(Text(dialog, ControlId::TotalSent), "1024 KB");
    EXPECT_TRUE(EndsWithResultZero(dialog, CommandId::DialogOk));
}

// On the desktop a dialog is a window of its own over the middle of the main
// window, not a cover of it, and its bottom row ends it with its OK button.
TEST_F(SmallDialogsTest, DesktopDialogsAreCentredWindowsWithButtonsInsteadOfDone) {
    // The main window is made far larger than these dialogs need, so a dialog that still covered
    // it would fail the width and height checks.
    mainWindow.setGeometry(100, 50, 1000, 700);
    TrafficCounters counters;
    const struct {
        const char* caption;
        std::function<std::unique_ptr<HandheldDialog>()> make;
        QStringList buttons;
    } dialogs[] = {
        {"Traffic Counter",
         [&] {
             return std::make_unique<TrafficCounterDialog>(counters, DeviceKind::Desktop,
                                                           &mainWindow);
         },
         {"OK", "Cancel"}},
        {"Users List",
         [&] {
             return std::make_unique<UsersListDialog>(QStringList{"x"}, &inputLine,
                                                      DeviceKind::Desktop, &mainWindow);
         },
         {"Paste", "Close"}},
        {"About", [&] { return std::make_unique<AboutDialog>(DeviceKind::Desktop, &mainWindow); },
         {"OK"}},
    };
    for (const auto& row : dialogs) {
        SCOPED_TRACE(row.caption);
        std::unique_ptr<HandheldDialog> dialog = row.make();
        // Opening comes before the measurements because a button inside a window that is not shown
        // reports itself as not visible, which would leave the caption list empty.
        dialog->open();
        const QRect shown = dialog->geometry();
        EXPECT_LT(shown.width(), 1000);
        EXPECT_LT(shown.height(), 700);
        EXPECT_GE(shown.width(), 360);
        // The Manhattan length adds the horizontal and vertical offsets, so a total of 2 leaves
        // one pixel of rounding on each axis.
        EXPECT_LE((shown.center() - mainWindow.geometry().center()).manhattanLength(), 2);
        EXPECT_EQ(dialog->findChild<QPushButton*>("done"), nullptr);
        const SoftKeyBar* bar = SoftKeyBar::Of(dialog.get());
        ASSERT_NE(bar, nullptr);
        QStringList captions;
        for (int key = 0; key < bar->KeyCount(); ++key) {
            // Hidden keys are passed over, so the captions compared are those the user can see.
            if (bar->KeyButton(key)->isVisible())
                captions << bar->KeyButton(key)->text();
        }
        EXPECT_EQ(captions, row.buttons);
        dialog->setResult(-1);
        bar->KeyButton(bar->KeyCount() - 1)->click();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), 0);
    }
}

TEST_F(SmallDialogsTest, TrafficCounterRoundsDownAndWrapsAt32Bits) {
    const struct {
        // The counter is 32 bits wide and wraps. In the last row 0xFFFFFC00 is 1024 bytes short of
        // 4 GiB, so adding 3072 leaves 2048, shown as 2 KB. In the third row 4294967295 / 1024 is
        // just under 4194304 and is cut to 4194303.
        std::uint32_t before;
        std::uint32_t added;
        const char* shown;
    } cases[] = {
        {0, 1023, "0 KB"},
        {0, 1024, "1 KB"},
        {0, 0xFFFFFFFFu, "4194303 KB"},
        {0xFFFFFC00u, 1024 + 2048, "2 KB"}, // past 4 GiB
    };
    for (const auto& row : cases) {
        TrafficCounters counters;
        counters.sessionReceived = row.before;
        counters.AddReceived(row.added);
        TrafficCounterDialog dialog(counters, DeviceKind::Smartphone, &mainWindow);
        EXPECT_EQ(Text(dialog, ControlId::SessionReceived), row.shown)
            << row.before << " + " << row.added;
    }
}

TEST_F(SmallDialogsTest, AboutShowsTheIconTheVersionTheLicenceAndBlueContactLines) {
    AboutDialog dialog(DeviceKind::PocketPC, &mainWindow);
    const auto* icon = qobject_cast<const QLabel*>(dialog.Control(ControlId::AboutIcon));
    ASSERT_NE(icon, nullptr);
    // The label exists even when its picture could not be loaded, so the pixmap is checked
    // separately.
    EXPECT_FALSE(icon->pixmap().isNull());
    EXPECT_EQ(Text(dialog, ControlId::AboutTitle),
              QStringLiteral("Orvex %1\nIRC client on %2").arg(ProgramVersion, QSysInfo::prettyProductName()));
    EXPECT_TRUE(Text(dialog, ControlId::AboutLicense)
                    .contains("GNU General Public License, version 3 or any later version"));
    EXPECT_TRUE(qobject_cast<const QLabel*>(dialog.Control(ControlId::AboutLicense))->wordWrap());
    EXPECT_EQ(qobject_cast<const QLabel*>(dialog.Control(ControlId::AboutTitle))->alignment(),
              Qt::AlignCenter);
    EXPECT_EQ(Text(dialog, ControlId::AboutSupportLabel), "Support:");
    EXPECT_EQ(Text(dialog, ControlId::AboutWebLabel), "Web Site:");
    EXPECT_FALSE(Text(dialog, ControlId::AboutWebAddress).isEmpty());
    EXPECT_FALSE(Text(dialog, ControlId::AboutSupportContact).isEmpty());
    const QColor blue(0, 0, 255);
    // The ordinary text colour is taken from the dialog's own palette, so the check holds under
    // any theme; only the blue is a fixed value.
    const QColor plain = dialog.palette().color(QPalette::WindowText);
    for (const ControlId control : {ControlId::AboutWebAddress, ControlId::AboutSupportContact})
        EXPECT_EQ(dialog.Control(control)->palette().color(QPalette::WindowText), blue);
    for (const ControlId control : {ControlId::AboutTitle, ControlId::AboutSupportLabel,
                                    ControlId::AboutWebLabel, ControlId::AboutLicense})
        EXPECT_EQ(dialog.Control(control)->palette().color(QPalette::WindowText), plain);
    SoftKeyBar* bar = SoftKeyBar::Of(&dialog);
    ASSERT_EQ(bar->KeyCount(), 1);
    EXPECT_EQ(bar->KeyButton(0)->text(), "OK");
    dialog.open();
    bar->KeyButton(0)->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);
}

} // namespace
} // namespace orvex
