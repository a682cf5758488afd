// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/BackKey.h"
#include "platform/shell/CommandChannel.h"
#include "platform/shell/DeviceKind.h"
#include "platform/shell/FullScreenDialog.h"
#include "platform/shell/TapAndHold.h"
#include "tests/platform/shell/TestApplication.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <vector>

namespace orvex {
namespace {

using namespace std::chrono_literals;

class ShellTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApplication(); }
};

// A dialog over a main window, with a focused edit control holding "abc".
struct DialogFixture {
    // The edit control is a child of the dialog, which owns and deletes it; the fixture only keeps
    // the pointer.
    DialogFixture() : dialog(&mainWindow), edit(new QLineEdit("abc", &dialog)) {
        mainWindow.setGeometry(10, 20, 240, 320);
        mainWindow.show();
        (new QVBoxLayout(&dialog))->addWidget(edit);
        QObject::connect(CommandChannel::Of(&dialog), &CommandChannel::command,
                         [this](CommandId command) { commands.push_back(command); });
        QObject::connect(CommandChannel::Of(&dialog), &CommandChannel::backKey,
                         [this] { ++backKeys; });
        QObject::connect(&dialog, &QDialog::finished, [this] { finished = true; });
        // Unlike exec, open shows the dialog and returns at once, so the test goes on without a
        // nested event loop.
        dialog.open();
        edit->setFocus();
    }

    // Both events go straight to the edit control. A key that it does not use travels on to its
    // parents, which is how Escape reaches the dialog.
    void PressEscape() {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &press);
        QCoreApplication::sendEvent(edit, &release);
    }

    // The order matters: members are destroyed in reverse, so the dialog goes before the main
    // window that is its parent. The other way round the parent would try to delete a dialog that
    // was not made with new.
    QMainWindow mainWindow;
    QDialog dialog;
    QLineEdit* edit;
    std::vector<CommandId> commands;
    int backKeys = 0;
    bool finished = false;
};

TEST_F(ShellTest, FullScreenDialogCoversTheMainWindowAndDoneSendsOk) {
    DialogFixture fixture;
    ASSERT_TRUE(MakeDialogFullScreen(&fixture.dialog));
    EXPECT_EQ(fixture.dialog.geometry(), fixture.mainWindow.geometry());

    auto* done = fixture.dialog.findChild<QPushButton*>("done");
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->text(), "Done");
    // The button may sit inside another widget, so its position is mapped to the dialog. The edit
    // control is a direct child, so its y() already counts from there.
    EXPECT_LT(done->mapTo(&fixture.dialog, QPoint(0, 0)).y(), fixture.edit->y());
    done->click();
    EXPECT_EQ(fixture.commands, std::vector<CommandId>{CommandId::DialogOk});
    EXPECT_FALSE(fixture.finished); // closing is the dialog's own decision
    EXPECT_FALSE(MakeDialogFullScreen(nullptr));
}

TEST_F(ShellTest, SmartphoneBackKeyReachesTheOwnerAndDeletesWhenPassedOn) {
    DialogFixture fixture;
    ASSERT_TRUE(TakeOverBackKey(&fixture.dialog, DeviceKind::Smartphone));
    // The second call must succeed too, without adding a second report of the same key.
    ASSERT_TRUE(TakeOverBackKey(&fixture.dialog, DeviceKind::Smartphone));
    // Plays an owner that does not want the key itself and hands it on to the focused control.
    QObject::connect(CommandChannel::Of(&fixture.dialog), &CommandChannel::backKey,
                     [&fixture] { PassBackKeyOn(&fixture.dialog); });
    // Puts the cursor after the "c" with nothing selected, so that deleting backwards turns "abc"
    // into "ab".
    fixture.edit->end(false);

    fixture.PressEscape();
    // PressEscape sends a press and a release, so a count of 1 also shows that only one of the two
    // is reported.
    EXPECT_EQ(fixture.backKeys, 1); // once, although taken over twice
    EXPECT_FALSE(fixture.finished);
    EXPECT_TRUE(fixture.dialog.isVisible());
    EXPECT_EQ(fixture.edit->text(), "ab");
}

TEST_F(ShellTest, PocketPcKeepsEscapeAsCancel) {
    DialogFixture fixture;
    // False means that the key was not taken over, so Escape goes its normal way: QDialog rejects
    // itself, and the text stays as it was.
    EXPECT_FALSE(TakeOverBackKey(&fixture.dialog, DeviceKind::PocketPC));
    fixture.PressEscape();
    EXPECT_EQ(fixture.backKeys, 0);
    EXPECT_TRUE(fixture.finished);
    EXPECT_EQ(fixture.edit->text(), "abc");
}

TEST_F(ShellTest, PassingTheBackKeyWithoutFocusDoesNothing) {
    // Never shown and without children, so it has no focused control that could receive the key.
    QWidget window;
    PassBackKeyOn(&window);
    PassBackKeyOn(nullptr);
    EXPECT_FALSE(TakeOverBackKey(nullptr, DeviceKind::Smartphone));
}

// Builds on ShellTest for its suite set-up, since the watched target is a widget and needs the
// application object.
class TapAndHoldTest : public ShellTest {
protected:
    TapAndHoldTest() {
        TapAndHold::Watch(
            &target,
            [this](int gesture, QPoint point) {
                reports.push_back({gesture, point});
            },
            kHold);
    }

    // Sends the event directly, so the target need not be shown. Qt's set of held buttons
    // describes the state after the event, hence none on a release, while a press or move still
    // includes the button.
    void Mouse(QEvent::Type type, Qt::MouseButton button, QPoint point) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
        QMouseEvent event(type, point, target.mapToGlobal(point), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&target, &event);
    }

    struct Report {
        int gesture;
        QPoint point;
    };
    // Short, to keep the tests quick; the waits below are multiples of it, so they follow when it
    // changes.
    static constexpr std::chrono::milliseconds kHold = 20ms;
    QWidget target;
    std::vector<Report> reports;
};

TEST_F(TapAndHoldTest, HeldPressReportsTheGestureAtThePressPoint) {
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, {15, 7});
    ASSERT_TRUE(ProcessEventsUntil([this] { return !reports.empty(); }, kEventLimitMs));
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, {15, 7});
    // Another 60 ms would bring out a second report caused by the release or by a timer that kept
    // running.
    ProcessEventsPast(3 * kHold);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].gesture, 1000);
    EXPECT_EQ(reports[0].point, QPoint(15, 7));
}

TEST_F(TapAndHoldTest, RightClickReportsAtOnce) {
    Mouse(QEvent::MouseButtonPress, Qt::RightButton, {30, 4});
    Mouse(QEvent::MouseButtonRelease, Qt::RightButton, {30, 4});
    // No events are processed between the clicks and this check, so the report must come from
    // within the mouse handling itself, not from a timer. The count of 1 shows that press and
    // release do not both report.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].gesture, 1000);
    EXPECT_EQ(reports[0].point, QPoint(30, 4));
}

TEST_F(TapAndHoldTest, ShortTapOrMovedPressReportsNothing) {
    const int drag = QApplication::startDragDistance();
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, {5, 5});
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, {5, 5});
    // Waits 80 ms against a hold time of 20 ms, so a timer that the release had failed to stop
    // would have fired by now.
    ProcessEventsPast(4 * kHold);
    EXPECT_TRUE(reports.empty()) << "short tap";

    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, {5, 5});
    Mouse(QEvent::MouseMove, Qt::LeftButton, {5 + drag / 2, 5}); // a trembling stylus still holds
    // Distances follow the platform's drag distance: with 10, the stylus first moves from x = 5 to
    // 10, within the limit, and then to 45, well beyond it. That second move must end the hold
    // although the button stays down.
    Mouse(QEvent::MouseMove, Qt::LeftButton, {5 + 4 * drag, 5});
    ProcessEventsPast(4 * kHold);
    EXPECT_TRUE(reports.empty()) << "press moved away";
}

TEST(DeviceKindTest, TheTwoHandheldNamesInAnyCaseAndTheDesktopForAnythingElse) {
    struct Row {
        const char* platformType;
        DeviceKind kind;
    };
    // "Smartphone2" and the empty text show that the whole name must match, not just its
    // beginning, and that no input counts as an error.
    for (const Row& row :
         {Row{"Smartphone", DeviceKind::Smartphone}, Row{"SMARTPHONE", DeviceKind::Smartphone},
          Row{"PocketPC", DeviceKind::PocketPC}, Row{"pocketpc", DeviceKind::PocketPC},
          Row{"Desktop", DeviceKind::Desktop}, Row{"", DeviceKind::Desktop},
          Row{"Smartphone2", DeviceKind::Desktop}}) {
        EXPECT_EQ(DeviceKindOf(QString::fromUtf8(row.platformType)), row.kind) << row.platformType;
    }
    // Three states in one process give three answers, so the variable has to be read at each call
    // and not remembered from the first. Removing it at the end also keeps it from reaching later
    // tests.
    qputenv("ORVEX_PLATFORM", "smartphone");
    EXPECT_EQ(DetectDeviceKind(), DeviceKind::Smartphone);
    qputenv("ORVEX_PLATFORM", "PocketPC");
    EXPECT_EQ(DetectDeviceKind(), DeviceKind::PocketPC);
    qunsetenv("ORVEX_PLATFORM");
    EXPECT_EQ(DetectDeviceKind(), DeviceKind::Desktop);
}

} // namespace
} // namespace orvex
