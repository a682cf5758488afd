/*
 * Runs a real TabSet under test without the main window. The owner answers the set's questions
 * from public fields that a test can change, such as autoScroll and connected, and records timer
 * requests instead of starting timers. The fixture builds the strip and shows "System", then
 * empties the record so that a test sees just the timers it caused itself.
 */
#pragma once

#include "conversation/TabBar.h"
#include "conversation/TabSet.h"
#include "conversation/TabSetOwner.h"
#include "platform/html/HtmlView.h"
#include "platform/shell/MenuBuilder.h"

#include <QLineEdit>
#include <QMenu>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace orvex {

// Stands in for the main window: a 240x320 client area, a 24-pixel input
// line, the real menu 101 and a record of the timers started on it.
class TestTabOwner : public QWidget, public TabSetOwner {
public:
    TestTabOwner() {
        resize(240, 320);
        // The bottom 24 of 320 pixels, in step with InputLineHeight().
        input.setGeometry(0, 296, 240, 24);
    }

    QWidget* ViewParent() override { return this; }
    QSize ClientSize() const override { return size(); }
    QLineEdit* InputLine() override { return &input; }
    int InputLineHeight() const override { return 24; }
    bool AutoScroll() const override { return autoScroll; }
    bool IsConnected() const override { return connected; }
    bool IsConnecting() const override { return connecting; }
    void StartTimer(int timerId, int periodMs) override { timers.emplace_back(timerId, periodMs); }
    // The commands menu is searched first, so it wins if both menus hold the same command.
    QAction* FindMenuItem(int command) override {
        if (QAction* item = FindCommandAction(commands.get(), command))
            return item;
        return FindCommandAction(menu.get(), command);
    }
    QStringList History() const override { return history; }

    QLineEdit input{this};
    std::unique_ptr<QMenu> commands = BuildPopupMenu(101, 0, this);
    std::unique_ptr<QMenu> menu = BuildPopupMenu(101, 1, this);
    bool autoScroll = true;
    bool connected = false;
    bool connecting = false;
    std::vector<std::pair<int, int>> timers;
    QStringList history = QStringList(10, QString());
};

// A set as main window creation leaves it: the strip, then "System" shown.
class TabSetFixture : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(InitializeHtmlViewClass());
        ASSERT_NE(owner.commands, nullptr);
        CreateTabBar(tabs, &owner, 345);
        ASSERT_TRUE(tabs.CreateTab("System"));
        ASSERT_TRUE(tabs.SwitchToTab(0));
        owner.show();
        owner.timers.clear();
    }

    // Opens tabs and then shows "System" again, so the new ones are hidden.
    void CreateShownLater(std::initializer_list<const char*> names) {
        for (const char* name : names)
            ASSERT_TRUE(tabs.CreateTab(name)) << name;
        tabs.SwitchToTab(0);
        owner.timers.clear();
    }

    // Declared before the set, which is constructed with it and must be destroyed first.
    TestTabOwner owner;
    TabSet tabs{owner};
};

} // namespace orvex
