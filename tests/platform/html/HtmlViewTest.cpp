// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/html/HtmlView.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace orvex {
namespace {

// Drives HtmlView through its public calls and real Qt events, then checks what a user would
// notice: document text and colours, palette, clipboard, scroll position and menu requests. The
// fixture initialises the view class and builds a new view for each case, while two helpers read
// text and colour back from the document. This sheet is shared by the cases that check styling and
// the clearing of it. The application object must exist before any case runs.
const char* const kSheet = ".nick {color: blue;}.sys  {color: red;}.me {color: orange}"
                           "body {color: black; background-color: white; font-size: 8pt;}";

class HtmlViewTest : public testing::Test {
protected:
    void SetUp() override {
        // A short hold, so a held press is seen without a long wait.
        QGuiApplication::styleHints()->setMousePressAndHoldInterval(20);
        ASSERT_TRUE(InitializeHtmlViewClass());
        // The view has no parent, so the unique_ptr is its sole owner.
        view.reset(HtmlView::Create(nullptr, QRect(0, 0, 240, 120)));
        ASSERT_NE(view, nullptr);
    }

    // Foreground colour of the first character of `text` in the document.
    QColor ColourOf(const QString& text) {
        // A cursor inside a block reports the format of the character before it, hence the + 1. In
        // "al&x:|plain|down|" the word "down" starts at 12, and position 13 gives the format of
        // its "d".
        const int at = view->document()->toPlainText().indexOf(text);
        EXPECT_GE(at, 0) << text.toStdString();
        QTextCursor cursor(view->document());
        cursor.setPosition(at + 1);
        return cursor.charFormat().foreground().color();
    }

    std::string PlainText() {
        // Line breaks become "|" so that expected texts stay on one line.
        return view->document()->toPlainText().replace(u'\n', u'|').toStdString();
    }

    std::unique_ptr<HtmlView> view;
};

// Must run before the fixture's cases in the same process, since SetUp initialises the class and
// nothing here undoes that. It is therefore a suite of its own, defined ahead of them.
TEST(HtmlViewClass, NoViewBeforeInitialisation) {
    EXPECT_EQ(HtmlView::Create(nullptr, QRect(0, 0, 10, 10)), nullptr);
}

TEST_F(HtmlViewTest, StyleSheetColoursInsertedClassesAndBody) {
    view->AddStyleSheet(kSheet);
    // The body is opened here and not closed, so the later pieces must append to an unfinished
    // page.
    view->AddHtml("<html><head><title></title></head><body>");
    view->AddHtml("<span class=\"nick\">al&amp;<spot/>x</span>:<br>plain<br>");
    view->AddHtml("<span></span>");
    view->AddHtml("<span class=\"sys\">down</span><br><span class=\"me\">waves</span><br>");
    EXPECT_EQ(PlainText(), "al&x:|plain|down|waves|") << "spot and the empty span show nothing";
    EXPECT_EQ(ColourOf("al&x"), QColor(Qt::blue));
    EXPECT_EQ(ColourOf("down"), QColor(Qt::red));
    // Qt::GlobalColor has no orange, so the CSS colour is spelled out in numbers.
    EXPECT_EQ(ColourOf("waves"), QColor(255, 165, 0));
    EXPECT_EQ(view->palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_EQ(view->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(view->document()->defaultFont().pointSizeF(), 8.0);
}

TEST_F(HtmlViewTest, AppendsInOrderAndClearsEverything) {
    view->AddStyleSheet(kSheet);
    view->AddHtml("one<br>");
    view->AddHtml("<span class=\"sys\">two</span><br>");
    EXPECT_EQ(PlainText(), "one|two|");
    view->ClearDocument();
    EXPECT_TRUE(view->document()->isEmpty());
    // The same class that gave red before is used again, so a surviving sheet would show up.
    view->AddHtml("<span class=\"sys\">after</span><br>");
    EXPECT_NE(ColourOf("after"), QColor(Qt::red)) << "the old style sheet went with the clear";
}

TEST_F(HtmlViewTest, SelectAllAndCopyReachTheClipboard) {
    view->AddHtml("<span class=\"nick\">bob</span>:<br>hello<br>");
    EXPECT_FALSE(view->HasSelection());
    // A known text goes in first, so a copy that does nothing cannot pass on what the clipboard
    // held earlier.
    QApplication::clipboard()->setText("before");
    view->SelectAllText();
    EXPECT_TRUE(view->HasSelection());
    view->CopySelection();
    // Copied breaks may arrive as U+2028 instead of newlines; both forms are accepted.
    EXPECT_EQ(QApplication::clipboard()->text().replace(QChar::LineSeparator, u'\n'),
              "bob:\nhello\n");
}

TEST_F(HtmlViewTest, ScrollsToEndAndByOneLine) {
    view->show();
    // A hundred lines are far more than the 120 pixel height holds, which gives the bar a range to
    // move in.
    for (int i = 0; i < 100; ++i)
        view->AddHtml(QString("line %1<br>").arg(i));
    QScrollBar* bar = view->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    view->ScrollToEnd();
    EXPECT_EQ(bar->value(), 0) << "the scroll request waits for the event loop";
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->value(), bar->maximum());
    view->ScrollOneLine(HtmlView::ScrollDirection::Up);
    EXPECT_EQ(bar->value(), bar->maximum() - bar->singleStep());
    view->ScrollOneLine(HtmlView::ScrollDirection::Down);
    EXPECT_EQ(bar->value(), bar->maximum());
}

// A right click, a held press (the touch screen's way) and the menu key each
// ask once, with the point in screen coordinates.
TEST_F(HtmlViewTest, ContextMenuRequestCarriesTheGlobalPoint) {
    view->show();
    std::vector<QPoint> requests;
    QObject::connect(view.get(), &HtmlView::contextMenuRequested,
                     [&](QPoint at) { requests.push_back(at); });
    const QPoint local(10, 12);
    const QPoint global = view->viewport()->mapToGlobal(local);
    // Sends a press straight to the viewport, where a scroll area takes its mouse input. sendEvent
    // returns after delivery, so `requests` can be checked at once.
    const auto press = [&](Qt::MouseButton button) {
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(local), QPointF(global), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &event);
    };

    // A right click consists of a press and a context menu event; both are sent to show that they
    // lead to one request, not two.
    press(Qt::RightButton);
    QContextMenuEvent byMouse(QContextMenuEvent::Mouse, local, global);
    QApplication::sendEvent(view->viewport(), &byMouse);
    ASSERT_EQ(requests.size(), 1u) << "a right click asks once";
    EXPECT_EQ(requests[0], global);

    press(Qt::LeftButton);
    // The hold is noticed only while events are processed, so a nested loop runs for 200 ms, ten
    // times the interval set in SetUp.
    QEventLoop held;
    QTimer::singleShot(200, &held, &QEventLoop::quit);
    held.exec();
    ASSERT_EQ(requests.size(), 2u) << "a held press asks";
    EXPECT_EQ(requests[1], global);
    // Ends the held press, so that the menu key is tested with no button down.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(local), QPointF(global), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &release);

    QContextMenuEvent byKey(QContextMenuEvent::Keyboard, local, global);
    // This one goes to the view itself and not to its viewport, unlike the mouse events above.
    QApplication::sendEvent(view.get(), &byKey);
    EXPECT_EQ(requests.size(), 3u) << "the menu key asks";
}

} // namespace
} // namespace orvex
