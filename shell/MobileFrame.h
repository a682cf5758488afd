// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QHash>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>

class QKeyEvent;
class QLabel;
class QListWidget;
class QMenu;
class QToolButton;
class QWidget;

namespace orvex {

class ClientWindow;
class HtmlView;
class NickListView;
class SuggestionStrip;

// The touch layout of the phones Linux runs on, over the same window, tabs,
// chat views, input line and command actions as the desktop layout: a list
// page (the status tab, the channels and private talks with their marks and
// last lines) and a chat page (a header with Back, the tab's name and topic,
// the members and the tab's menu; the chat; nick suggestions, the input line
// and Send). Every control is at least kTouchTarget square.
class MobileFrame {
public:
    enum class Page { List, Chat, Members };

    explicit MobileFrame(ClientWindow& window);

    // Makes the pages, hidden.
    void Create();
    // Shows its parts on `page` (the desktop's are hidden by then) or hides
    // them; what is typed, the tabs and the chat stay as they are.
    void SetShown(bool shown, Page page = Page::List);
    bool Shown() const { return shown_; }
    // Places the shown page in `client`, the whole window.
    void LayOut(QRect client);
    // Where the chat views go on the chat page.
    QRect ViewArea() const;
    // The header, the rows and the members follow the tabs.
    void Refresh();
    // Back (the key, Escape): from the members to the chat, from the chat to
    // the list. False where there is no way back (the list).
    bool HandleKey(const QKeyEvent& event);
    bool GoBack();
    // A long press on the chat with nothing selected selects what it was
    // on, the link or else the whole line, for the menu's Copy; false when
    // it was on no text.
    static bool SelectUnderPress(HtmlView& view, QPoint globalPos);
    // The chat page of the tab at `index`.
    void OpenChat(std::uint32_t index);
    Page ShownPage() const { return page_; }

    QListWidget* TabRows() const { return tabRows_; }
    QToolButton* BackButton() const { return back_; }
    QToolButton* MembersButton() const { return members_; }
    QToolButton* SendButton() const { return send_; }
    QLabel* Title() const { return title_; }
    QLabel* Topic() const { return topic_; }
    NickListView* Members() const { return nickPage_; }
    SuggestionStrip* Suggestions() const { return suggestions_; }

private:
    QWidget* CreateListHeader();
    QWidget* CreateChatHeader();
    QToolButton* CreateButton(QWidget* parent, const QString& text, const char* name);
    void FollowTabs();
    void FollowInputLine();
    void ShowPage(Page page);
    void ShowMembers();
    void RefreshRows();
    void RefreshHeader();
    void RefreshSuggestions();
    void TakeSuggestion(const QString& nick);
    void OpenMenu(QToolButton* button, bool withTab);
    void OpenNickMenu(const QString& nick, QPoint globalPos);
    void PlaceViews(QRect area);
    void RaisePage();

    ClientWindow& window_;
    bool shown_ = false;
    Page page_ = Page::List;
    bool rowsStale_ = true;
    QHash<QString, QString> lastLines_; // each tab's last fragment
    QFont desktopInputFont_;
    QWidget* listHeader_ = nullptr;
    QToolButton* mainMenu_ = nullptr;
    QListWidget* tabRows_ = nullptr;
    QWidget* chatHeader_ = nullptr;
    QToolButton* back_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* topic_ = nullptr;
    QToolButton* members_ = nullptr;
    QToolButton* tabMenu_ = nullptr;
    NickListView* nickPage_ = nullptr;
    SuggestionStrip* suggestions_ = nullptr;
    QToolButton* send_ = nullptr; // all owned by the window
    QRect viewArea_;
};

} // namespace orvex
