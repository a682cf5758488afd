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
#include <QPushButton>

#include <functional>
#include <memory>

namespace orvex {
namespace {

constexpr int kPaste = 40054;
constexpr int kClose = 40057;

class SmallDialogsTest : public DialogTest {
protected:
    static QStringList Items(const QWidget* control) {
        const auto* list = qobject_cast<const QListWidget*>(control);
        QStringList texts;
        for (int row = 0; list != nullptr && row < list->count(); ++row)
            texts.append(list->item(row)->text());
        return texts;
    }

    static QString Text(const HandheldDialog& dialog, int control) {
        const auto* label = qobject_cast<const QLabel*>(dialog.Control(control));
        return label ? label->text() : QStringLiteral("<no label %1>").arg(control);
    }

    // Runs `command` on an open dialog; true when it ended with result 0.
    static bool EndsWithResultZero(HandheldDialog& dialog, int command) {
        dialog.open();
        dialog.setResult(-1);
        Send(&dialog, command);
        return !dialog.isVisible() && dialog.result() == 0;
    }

    QLineEdit inputLine;
};

TEST_F(SmallDialogsTest, BothLayoutsHaveTheSameControlsCaptionsAndBars) {
    const struct {
        const char* caption;
        std::function<std::unique_ptr<HandheldDialog>(DeviceKind, QWidget*)> make;
        std::vector<int> controls;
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
             return std::make_unique<TrafficCounterDialog>(kind, parent);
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
                EXPECT_NE(made->Control(control), nullptr) << control;
            const int bar =
                layout.kind == DeviceKind::Smartphone ? dialog.smartphoneBar : dialog.pocketPcBar;
            ASSERT_NE(SoftKeyBar::Of(made.get()), nullptr);
            EXPECT_EQ(SoftKeyBar::Of(made.get())->BarId(), bar);
            EXPECT_EQ(made->geometry(), mainWindow.geometry()); // full screen
            EXPECT_TRUE(EndsWithResultZero(*made, kCancelCommand));
        }
    }
}

TEST_F(SmallDialogsTest, UsersListSortsTheNamesAndPastesTheSelectedOneAtTheCaret) {
    inputLine.setText("hi !");
    inputLine.setCursorPosition(3);
    UsersListDialog dialog({"Carol", "alice", "Bob"}, &inputLine, DeviceKind::Smartphone,
                           &mainWindow);
    EXPECT_EQ(Items(dialog.Control(1011)), QStringList({"alice", "Bob", "Carol"}));
    EXPECT_TRUE(EndsWithResultZero(dialog, kPaste));
    EXPECT_EQ(inputLine.text(), "hi alice!");
    EXPECT_EQ(inputLine.cursorPosition(), 8);
}

TEST_F(SmallDialogsTest, UsersListDoneReplacesTheInputSelection) {
    inputLine.setText("hello world");
    inputLine.setSelection(6, 5);
    UsersListDialog dialog({"Carol", "alice", "Bob"}, &inputLine, DeviceKind::PocketPC,
                           &mainWindow);
    qobject_cast<QListWidget*>(dialog.Control(1011))->setCurrentRow(1);
    EXPECT_TRUE(EndsWithResultZero(dialog, kOkCommand));
    EXPECT_EQ(inputLine.text(), "hello Bob");
}

TEST_F(SmallDialogsTest, UsersListClosingOrAnEmptyListInsertsNothing) {
    const struct {
        const char* description;
        QStringList names;
        int command;
    } cases[] = {
        {"Close", {"Bob"}, kClose},
        {"Cancel", {"Bob"}, kCancelCommand},
        {"Paste with no names", {}, kPaste},
        {"Done with no names", {}, kOkCommand},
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
        RegistryKey key;
        key.WriteNumber("send", 1048576);
        key.WriteNumber("recv", 3000);
    }
    // What the main window does at start.
    RegistryKey key;
    totalSent = key.ReadNumber("send", 0);
    totalReceived = key.ReadNumber("recv", 0);
    sessionSent = 0;
    sessionReceived = 0;

    TrafficCounterDialog dialog(DeviceKind::PocketPC, &mainWindow);
    EXPECT_EQ(Text(dialog, 1026), "0 KB");
    EXPECT_EQ(Text(dialog, 1027), "0 KB");
    EXPECT_EQ(Text(dialog, 1028), "1024 KB");
    EXPECT_EQ(Text(dialog, 1029), "2 KB");
    totalSent += 4096;
    dialog.show();
    EXPECT_EQ(Text(dialog, 1028), "1024 KB");
    EXPECT_TRUE(EndsWithResultZero(dialog, kOkCommand));
}

TEST_F(SmallDialogsTest, TrafficCounterRoundsDownAndWrapsAt32Bits) {
    const struct {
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
        sessionReceived = row.before;
        sessionReceived += row.added;
        TrafficCounterDialog dialog(DeviceKind::Smartphone, &mainWindow);
        EXPECT_EQ(Text(dialog, 1027), row.shown) << row.before << " + " << row.added;
    }
}

TEST_F(SmallDialogsTest, AboutShowsTheIconTheVersionTheLicenceAndBlueContactLines) {
    AboutDialog dialog(DeviceKind::PocketPC, &mainWindow);
    const auto* icon = qobject_cast<const QLabel*>(dialog.Control(1017));
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->pixmap().isNull());
    EXPECT_EQ(Text(dialog, 1020),
              QStringLiteral("Orvex %1\n IRC Client for Windows Mobile").arg(ProgramVersion));
    EXPECT_TRUE(
        Text(dialog, 1023).contains("GNU General Public License, version 3 or any later version"));
    EXPECT_TRUE(qobject_cast<const QLabel*>(dialog.Control(1023))->wordWrap());
    EXPECT_EQ(qobject_cast<const QLabel*>(dialog.Control(1020))->alignment(), Qt::AlignCenter);
    EXPECT_EQ(Text(dialog, 1021), "Support:");
    EXPECT_EQ(Text(dialog, 1022), "Web Site:");
    EXPECT_FALSE(Text(dialog, 1018).isEmpty());
    EXPECT_FALSE(Text(dialog, 1019).isEmpty());
    const QColor blue(0, 0, 255);
    const QColor plain = dialog.palette().color(QPalette::WindowText);
    for (const int control : {1018, 1019})
        EXPECT_EQ(dialog.Control(control)->palette().color(QPalette::WindowText), blue);
    for (const int control : {1020, 1021, 1022, 1023})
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
