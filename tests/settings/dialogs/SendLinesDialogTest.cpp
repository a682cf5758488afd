// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/dialogs/SendLinesDialog.h"
#include "platform/shell/SoftKeyBar.h"
#include "tests/settings/dialogs/DialogTestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace orvex {
namespace {

using SendLinesDialogTest = DialogTest;

// Asked in both layouts; only the Send key sends, anything that ends the
// question otherwise keeps the text.
TEST_F(SendLinesDialogTest, BothLayoutsAskAndOnlySendSends) {
    // Each pass first inspects a dialog that is merely shown, then runs the blocking question
    // three times, so both layouts are covered for appearance and for answers.
    for (DeviceKind kind : {DeviceKind::Smartphone, DeviceKind::PocketPC}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // The target carries markup on purpose: the label has to show the tags literally, so the
        // text check and the plain-text format check below belong together.
        SendLinesDialog dialog(12, QStringLiteral("#<i>chan</i>"), kind, &mainWindow);
        dialog.show();
        ProcessEvents();
        auto* question = qobject_cast<QLabel*>(dialog.Control(ControlId::SendLinesQuestion));
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->text(), "Send 12 lines to #<i>chan</i>?");
        EXPECT_EQ(question->textFormat(), Qt::PlainText);
        SoftKeyBar* bar = SoftKeyBar::Of(&dialog);
        ASSERT_NE(bar, nullptr);
        ASSERT_EQ(bar->KeyCount(), 2);
        EXPECT_EQ(bar->KeyButton(0)->text(), "Send");
        EXPECT_EQ(bar->KeyButton(1)->text(), "Cancel");
        EXPECT_TRUE(mainWindow.geometry().contains(dialog.geometry()));

        // The Send key, the Cancel key, Escape.
        const std::pair<int, bool> answers[] = {{0, true}, {1, false}, {-1, false}};
        for (const auto& [answer, sends] : answers) {
            // AskToSendLines returns only once the question is answered, so the answer is queued
            // beforehand and the zero-delay timer fires inside the dialog's own event loop.
            QTimer::singleShot(0, [answer] {
                auto* asked = qobject_cast<SendLinesDialog*>(QApplication::activeModalWidget());
                ASSERT_NE(asked, nullptr);
                // A negative answer stands for Escape; the others are key positions on the bar, so
                // 0 presses Send and 1 presses Cancel.
                if (answer < 0)
                    PressKey(asked, Qt::Key_Escape);
                else
                    SoftKeyBar::Of(asked)->PressKey(answer);
            });
            EXPECT_EQ(AskToSendLines(6, QStringLiteral("bob"), kind, &mainWindow), sends)
                << answer;
        }
    }
}

} // namespace
} // namespace orvex
