// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "resources/CommandId.h"
#include "shell/HistoryRecall.h"

#include <QPointer>
#include <QRect>
#include <QString>

#include <chrono>
#include <cstdint>

class QLabel;
class QMenuBar;
class QSplitter;
class QTimer;
class QWidget;

namespace orvex {

class ChatSearch;
class ClientWindow;
class NickListView;

// What the desktop layout has around the chat: the menu bar instead of the
// soft keys, a topic line above the chat and the nick list at its right in
// a splitter; and the window's title, size and place, kept between runs.
class DesktopFrame {
public:
    explicit DesktopFrame(ClientWindow& window);

    // False when the menu bar cannot be made.
    bool Create();
    // Close buttons, middle-click and a menu on the tab strip, once it is there.
    void WireTabStrip();
    // Places the strip, the topic line, the splitter and the input line in
    // the window's client area (below the menu bar).
    void LayOut(QRect client);
    // Shows its parts again or hides them while the Mobile layout is shown;
    // an open search stays open.
    void SetShown(bool shown);
    // Where the chat views go: the splitter's chat side, in the window.
    QRect ViewArea() const;
    // The title, the topic line and the nick list follow the shown tab.
    void Refresh();
    // The enabled and shown states of the nick list's and the tab strip's
    // commands, for the shown tab.
    void RefreshCommandStates();
    // The command of the nick list's menu on its chosen nick.
    void RunOnChosenNick(CommandId command);
    // The desktop's own keys: the typed lines' history and the search.
    void RunDesktopCommand(CommandId command);
    // True while the search, the nick list, the tab strip or the chat has
    // the focus: the keys are theirs then (Enter searches, the arrows move
    // through the nicks or the tabs, Tab through the chat's links).
    bool PartHasKeys() const;
    // F6 and Shift+F6: the focus goes round the tab strip, the shown chat,
    // the nick list (while shown) and the input line.
    void MoveFocus(bool forward);

    // The last run's size and place, else a first size in the middle of
    // `workArea`.
    void RestorePlacement(QRect workArea);
    void SavePlacement() const;

    QMenuBar* MenuBar() const { return menuBar_; }
    QLabel* TopicLine() const { return topicLine_; }
    QSplitter* Splitter() const { return splitter_; }
    NickListView* NickList() const { return nickList_; }
    ChatSearch* Search() const { return search_; }

private:
    QList<QWidget*> FocusStops() const;
    QString ShownChannel() const;
    bool WeAreOperatorIn(const QString& channel) const;
    void OpenNickMenu(QPoint globalPos);
    void OpenTabMenu(int index, QPoint globalPos);
    // As if typed, keeping what the user is typing in the input line.
    void RunTextCommandKeepingInput(const QString& line);
    void PlaceViews();

    // What the nick list shows now.
    struct ShownList {
        QString channel;
        std::uint64_t revision = 0;
        std::uint32_t codePage = 0;
        friend bool operator==(const ShownList&, const ShownList&) = default;
    };
    void ShowNickList(const ShownList& shown);

    ClientWindow& window_;
    ShownList shownList_{QString(), ~std::uint64_t{0}, 0};
    std::chrono::steady_clock::time_point nextNickList_; // no rebuild of the same before
    QTimer* nickListTimer_ = nullptr;                     // the one held back
    QMenuBar* menuBar_ = nullptr;
    QLabel* topicLine_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QWidget* chatPane_ = nullptr;
    NickListView* nickList_ = nullptr; // all owned by the window
    ChatSearch* search_ = nullptr;
    QPointer<QWidget> keyboardStop_; // where F6 last put the focus
    HistoryRecall history_;
    QString searchedTab_;
    bool searchWasOpen_ = false;
};

} // namespace orvex
