// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversation/views/ChatView.h"

#include "conversation/ChatLineFormat.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace orvex {
namespace {

// A program of its own: the view class must never have been initialised.
TEST(ChatViewFailure, NoViewShowsTheErrorBoxAndLeavesCountersWorking) {
    QString title, text;
    // CreateChatView blocks in a modal box, so this check is queued first and runs from the box's
    // own event loop. Accepting the box lets the call return; title and text are captured by
    // reference for the checks further down.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        box->accept();
    });
    ChatView view;
    QWidget parent;
    CreateChatView(view, &parent, QRect(0, 19, 240, 100));
    EXPECT_EQ(view.window, nullptr);
    EXPECT_EQ(title, "Error");
    EXPECT_EQ(text, "Unable to create HTML control");

    // With a null window the counters still run: one line makes 1, and the held line makes it 2
    // after the release.
    ResetChatView(view);
    AppendHtml(view, FormatSysLine("x"));
    EXPECT_EQ(view.linesSinceReset, 1u);
    HoldChatView(view);
    AppendHtml(view, FormatSysLine("held"));
    ReleaseChatView(view);
    EXPECT_EQ(view.linesSinceReset, 2u);
    EXPECT_TRUE(view.waiting.isEmpty());
    EXPECT_FALSE(HasSelection(view.window));
    SelectAllText(view.window);
    CopySelection(view.window);
}

} // namespace
} // namespace orvex
