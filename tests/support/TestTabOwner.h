// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversation/views/TabSetOwner.h"
#include "events/ClientContext.h"
#include "platform/shell/MenuBuilder.h"

#include <QLineEdit>
#include <QMenu>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

namespace orvex::test {

// Stands in for the main window as the tabs see it: a 240x320 client area, a
// 24-pixel input line, the real menu 101 and a record of the timers started
// on it. A test with a session points `session` at it; otherwise the owner's
// own fields answer.
class TestTabOwner : public QWidget, public TabSetOwner {
public:
    TestTabOwner() {
        resize(240, 320);
        input.setGeometry(0, 296, 240, 24);
    }

    QWidget* ViewParent() override { return this; }
    QSize ClientSize() const override { return size(); }
    QLineEdit* InputLine() override { return &input; }
    int InputLineHeight() const override { return 24; }
    bool AutoScroll() const override { return autoScroll; }
    bool IsConnected() const override { return session ? session->IsConnected() : connected; }
    bool IsConnecting() const override { return session ? session->IsConnecting() : connecting; }
    void StartTimer(TimerId timer, int periodMs) override { timers.emplace_back(timer, periodMs); }
    QAction* FindMenuItem(CommandId command) override {
        if (QAction* item = FindCommandAction(commands.get(), command))
            return item;
        return FindCommandAction(menu.get(), command);
    }
    QStringList History() const override { return session ? session->RecentLines() : history; }

    QLineEdit input{this};
    std::unique_ptr<QMenu> commands = BuildPopupMenu({MenuId::MainWindow, 0}, this);
    std::unique_ptr<QMenu> menu = BuildPopupMenu({MenuId::MainWindow, 1}, this);
    bool autoScroll = true;
    bool connected = false;
    bool connecting = false;
    std::vector<std::pair<TimerId, int>> timers;
    QStringList history = QStringList(10, QString());
    const ClientSession* session = nullptr;
};

} // namespace orvex::test
