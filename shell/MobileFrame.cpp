// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MobileFrame.h"

#include "conversation/IrcFormatting.h"
#include "conversation/views/TabBar.h"
#include "events/HandlerSupport.h"
#include "events/ReceivedMessage.h"
#include "events/WireText.h"
#include "platform/html/HtmlView.h"
#include "platform/shell/MenuBuilder.h"
#include "platform/shell/TapAndHold.h"
#include "settings/ClientSettings.h"
#include "shell/ClientWindow.h"
#include "shell/DesktopFrame.h"
#include "shell/KeepingInput.h"
#include "shell/NickListView.h"
#include "shell/SuggestionStrip.h"
#include "shell/TouchSizes.h"
#include "shell/input/NickCompletion.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvex {
namespace {

// Lays a touch interface over an existing window by driving the widgets, tabs and input line the
// window already has. Create builds the parts hidden and hooks up the signals, so it has to come
// before SetShown, which swaps the layout in or out. ShowPage is the one place that changes page_;
// it then refreshes that page's content, lays everything out and fixes the stacking. Tab signals
// mark the rows stale, and a rebuild clears the mark. Typing refreshes the nick suggestions, which
// take height from the chat when they appear.
constexpr int kHeaderHeight = 56;
constexpr int kInputHeight = kTouchRow;
constexpr int kSuggestionHeight = kTouchTarget + 4;
constexpr PopupRef kTabPopup{MenuId::TabContext, 0};

// One entry of the nick menu. The caption is stored untranslated and looked up in the "Mobile"
// context each time the menu is built.
struct NickAction {
    const char* caption;
    const char* textCommand; // empty: the nick goes into the input line
};

// The commands end in a space because the nick is appended directly: "/whois " and "ann" give
// "/whois ann".
constexpr NickAction kNickActions[] = {
    {QT_TRANSLATE_NOOP("Mobile", "Query"), "/query "},
    {QT_TRANSLATE_NOOP("Mobile", "Whois"), "/whois "},
    {QT_TRANSLATE_NOOP("Mobile", "Mention"), ""},
};

// simplified() turns line breaks into single spaces, so "a<br>b" becomes "a b" and a row never
// grows past its two lines.
QString PlainLine(const QString& fragment) {
    return QTextDocumentFragment::fromHtml(fragment).toPlainText().simplified();
}

// Also true when the text fits without scrolling, as value and maximum are then equal. Ask before
// a resize, which changes the maximum.
bool AtEnd(const HtmlView& view) {
    const QScrollBar* bar = view.verticalScrollBar();
    return bar->value() >= bar->maximum();
}

} // namespace

MobileFrame::MobileFrame(ClientWindow& window) : window_(window) {}

void MobileFrame::Create() {
    listHeader_ = CreateListHeader();
    tabRows_ = new QListWidget(&window_);
    tabRows_->setObjectName(QStringLiteral("mobileTabs"));
    tabRows_->setAccessibleName(QCoreApplication::translate("Mobile", "Conversations"));
    tabRows_->setWordWrap(false);
    tabRows_->setTextElideMode(Qt::ElideRight);
    MakeTouchList(*tabRows_);
    QObject::connect(tabRows_, &QListWidget::itemClicked, &window_, [this](QListWidgetItem* item) {
        // The row number serves as the tab index because RefreshRows fills the rows in tab order.
        OpenChat(static_cast<std::uint32_t>(tabRows_->row(item)));
    });
    chatHeader_ = CreateChatHeader();
    nickPage_ = new NickListView(
        [this](const QByteArray& bytes) {
            // The code page is read on each call, so a changed setting applies the next time the
            // members are listed.
            return ReceivedText(bytes, window_.Settings().CodePage());
        },
        &window_);
    nickPage_->setObjectName(QStringLiteral("mobileMembers"));
    MakeTouchList(*nickPage_);
    // A tap or a long press on a nick offers what can be done with it.
    QObject::connect(nickPage_, &QListWidget::itemClicked, &window_, [this](QListWidgetItem* item) {
        OpenNickMenu(nickPage_->ChosenNick(),
                     nickPage_->viewport()->mapToGlobal(nickPage_->visualItemRect(item).center()));
    });
    QObject::connect(nickPage_, &NickListView::menuRequested, &window_,
                     [this](const QString& nick, QPoint at) { OpenNickMenu(nick, at); });
    TapAndHold::Watch(nickPage_->viewport(), [this](int, QPoint point) {
        if (QListWidgetItem* item = nickPage_->itemAt(point)) {
            // ChosenNick answers only for a current row that is also selected, and a long press
            // need not have selected one. Without this the menu could open for another nick or not
            // at all.
            nickPage_->setCurrentItem(item);
            OpenNickMenu(nickPage_->ChosenNick(), nickPage_->viewport()->mapToGlobal(point));
        }
    });
    suggestions_ = new SuggestionStrip(&window_);
    QObject::connect(suggestions_, &SuggestionStrip::chosen, &window_,
                     [this](const QString& nick) { TakeSuggestion(nick); });
    send_ = CreateButton(&window_, QCoreApplication::translate("Mobile", "Send"), "sendButton");
    QObject::connect(send_, &QToolButton::clicked, &window_, [this] {
        window_.Choose(CommandId::SubmitInput);
        // The focus goes back to the input line so the next message can be typed at once.
        window_.InputLine()->setFocus();
    });
    // Hooked up after the lists and the strip are made, since the handlers use those pointers
    // unchecked.
    FollowTabs();
    FollowInputLine();
    // The casts give the braced list one element type, which the loop needs to deduce it.
    for (QWidget* part : {listHeader_, static_cast<QWidget*>(tabRows_), chatHeader_,
                          static_cast<QWidget*>(nickPage_), static_cast<QWidget*>(send_)})
        part->hide();
}

QToolButton* MobileFrame::CreateButton(QWidget* parent, const QString& text, const char* name) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setAccessibleName(text);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setMinimumSize(kTouchTarget, kTouchTarget);
    // Without focus of its own, a tapped button does not take the keyboard focus from the input
    // line.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QWidget* MobileFrame::CreateListHeader() {
    auto* header = new QWidget(&window_);
    header->setObjectName(QStringLiteral("mobileListHeader"));
    header->setAutoFillBackground(true);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(12, 4, 4, 4);
    auto* name = new QLabel(QStringLiteral("Orvex"), header);
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    row->addWidget(name, 1);
    mainMenu_ = CreateButton(header, QStringLiteral("\u22ee"), "mainMenuButton");
    // Replaces the accessible name CreateButton took from the text, which here is only a symbol.
    mainMenu_->setAccessibleName(QCoreApplication::translate("Mobile", "Menu"));
    QObject::connect(mainMenu_, &QToolButton::clicked, &window_,
                     [this] { OpenMenu(mainMenu_, false); });
    row->addWidget(mainMenu_);
    return header;
}

QWidget* MobileFrame::CreateChatHeader() {
    auto* header = new QWidget(&window_);
    header->setObjectName(QStringLiteral("mobileChatHeader"));
    header->setAutoFillBackground(true);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(4, 4, 4, 4);
    back_ = CreateButton(header, QStringLiteral("\u2039"), "backButton");
    back_->setAccessibleName(QCoreApplication::translate("Mobile", "Back"));
    QObject::connect(back_, &QToolButton::clicked, &window_, [this] { GoBack(); });
    row->addWidget(back_);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    title_ = new QLabel(header);
    title_->setObjectName(QStringLiteral("mobileTitle"));
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    topic_ = new QLabel(header);
    topic_->setObjectName(QStringLiteral("mobileTopic"));
    // The topic comes from the network; as plain text, anything in it that looks like markup is
    // shown literally instead of being rendered.
    topic_->setTextFormat(Qt::PlainText);
    texts->addWidget(title_);
    texts->addWidget(topic_);
    row->addLayout(texts, 1);
    members_ =
        CreateButton(header, QCoreApplication::translate("Mobile", "Members"), "membersButton");
    // The same button leads both ways: a second tap returns from the members to the chat.
    QObject::connect(members_, &QToolButton::clicked, &window_,
                     [this] { ShowPage(page_ == Page::Members ? Page::Chat : Page::Members); });
    row->addWidget(members_);
    tabMenu_ = CreateButton(header, QStringLiteral("\u22ee"), "tabMenuButton");
    tabMenu_->setAccessibleName(QCoreApplication::translate("Mobile", "Menu"));
    QObject::connect(tabMenu_, &QToolButton::clicked, &window_,
                     [this] { OpenMenu(tabMenu_, true); });
    row->addWidget(tabMenu_);
    return header;
}

// A new view is stacked over the pages; the list covers it again. The rows
// are rebuilt only when the list is before the user.
void MobileFrame::FollowTabs() {
    TabList& tabs = window_.Session().Tabs();
    // On the list page the rebuild waits for the next pass of the event loop, after the running
    // signal is done. On the other pages only the mark is set, and ShowPage rebuilds when the list
    // returns.
    const auto stale = [this] {
        rowsStale_ = true;
        if (shown_ && page_ == Page::List)
            QTimer::singleShot(0, &window_, [this] { RefreshRows(); });
    };
    QObject::connect(&tabs, &TabList::tabOpened, &window_, [this, stale] {
        RaisePage();
        stale();
    });
    QObject::connect(&tabs, &TabList::tabClosed, &window_, [this, stale] {
        // With the last tab gone the chat page has nothing to show.
        if (page_ != Page::List && window_.Session().Tabs().Count() == 0)
            ShowPage(Page::List);
        stale();
    });
    QObject::connect(&tabs, &TabList::marksChanged, &window_, stale);
    QObject::connect(&tabs, &TabList::lineAppended, &window_,
                     [this, stale](std::uint32_t index, const QString& fragment) {
                         // Kept by name, since an index shifts when an earlier tab closes, and
                         // stored even while this layout is hidden so the list has its lines once
                         // shown.
                         lastLines_.insert(window_.Session().Tabs().NameAt(index), fragment);
                         // Rows already stale have a rebuild queued or will get one when the list
                         // is shown. Ten lines arriving in one pass thus queue one rebuild, not
                         // ten.
                         if (!rowsStale_)
                             stale();
                     });
}

// Chat text gets the keyboard's capitals and word prediction; a command
// and the nicks it names get neither.
void MobileFrame::FollowInputLine() {
    QLineEdit* input = window_.InputLine();
    QObject::connect(input, &QLineEdit::textChanged, &window_, [this, input](const QString& text) {
        if (!shown_)
            return;
        const Qt::InputMethodHints hints =
            text.startsWith(u'/') ? Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText : Qt::ImhNone;
        // Compared first so the input method is told only when the kind of text changes: typing
        // "/" switches the hints, the letters after it do not.
        if (input->inputMethodHints() != hints) {
            input->setInputMethodHints(hints);
            QGuiApplication::inputMethod()->update(Qt::ImHints);
        }
        RefreshSuggestions();
    });
    // Moving the cursor changes which word is being completed even though the text stays the same.
    QObject::connect(input, &QLineEdit::cursorPositionChanged, &window_,
                     [this] { RefreshSuggestions(); });
}

void MobileFrame::SetShown(bool shown, Page page) {
    shown_ = shown;
    QLineEdit* input = window_.InputLine();
    if (shown) {
        // Saved before it is replaced and put back on hiding, so showing and hiding must
        // alternate: a second show in a row would save the touch font here.
        desktopInputFont_ = input->font();
        input->setFont(QApplication::font());
        input->setMinimumHeight(kInputHeight);
    } else {
        input->setFont(desktopInputFont_);
        input->setMinimumHeight(0);
        // The textChanged handler does nothing while hidden, so hints left from a command would
        // otherwise stay on the desktop's input line.
        input->setInputMethodHints(Qt::ImhNone);
        for (QWidget* part : {listHeader_, static_cast<QWidget*>(tabRows_), chatHeader_,
                              static_cast<QWidget*>(nickPage_), static_cast<QWidget*>(send_),
                              static_cast<QWidget*>(suggestions_)})
            part->hide();
        // The list page hides the input line, and the desktop layout needs it back whichever page
        // was open.
        input->show();
    }
    for (std::uint32_t i = 0; i < window_.Tabs().List().Count(); ++i)
        if (HtmlView* view = window_.Tabs().TabViewAt(i))
            UseTouchScrolling(*view, shown);
    if (shown) {
        rowsStale_ = true;
        ShowPage(page);
    }
}

void MobileFrame::OpenChat(std::uint32_t index) {
    // When the switch is refused the current page stays, rather than opening a chat for the wrong
    // tab.
    if (!window_.Session().Tabs().SwitchTo(index))
        return;
    ShowPage(Page::Chat);
}

bool MobileFrame::GoBack() {
    if (page_ == Page::List)
        return false;
    ShowPage(page_ == Page::Members ? Page::Chat : Page::List);
    return true;
}

bool MobileFrame::HandleKey(const QKeyEvent& event) {
    // Only the press counts, so the release of the same key does not go back a second step.
    if (event.type() != QEvent::KeyPress || event.modifiers() != Qt::NoModifier)
        return false;
    if (event.key() != Qt::Key_Back && event.key() != Qt::Key_Escape)
        return false;
    return GoBack();
}

void MobileFrame::ShowPage(Page page) {
    // Set before anything else, because the refresh, layout and stacking calls below all read
    // page_.
    page_ = page;
    const bool list = page == Page::List;
    listHeader_->setVisible(list);
    tabRows_->setVisible(list);
    chatHeader_->setVisible(!list);
    nickPage_->setVisible(page == Page::Members);
    send_->setVisible(!list);
    window_.InputLine()->setVisible(!list);
    if (list) {
        suggestions_->hide();
        RefreshRows();
    } else {
        RefreshHeader();
        RefreshSuggestions();
        if (page == Page::Members)
            ShowMembers();
        window_.InputLine()->setFocus();
    }
    // Comes after the suggestions are refreshed, since whether there are offers decides the chat's
    // height.
    LayOut(window_.rect());
    RaisePage();
}

// The chat page needs no raising: the list and the members are hidden there, and the views are
// placed below the header.
void MobileFrame::RaisePage() {
    if (!shown_)
        return;
    if (page_ == Page::List) {
        tabRows_->raise();
        listHeader_->raise();
    } else if (page_ == Page::Members) {
        nickPage_->raise();
    }
}

void MobileFrame::LayOut(QRect client) {
    if (!shown_)
        return;
    const int width = client.width();
    listHeader_->setGeometry(client.left(), client.top(), width, kHeaderHeight);
    tabRows_->setGeometry(client.left(), client.top() + kHeaderHeight, width,
                          std::max(0, client.height() - kHeaderHeight));
    chatHeader_->setGeometry(client.left(), client.top(), width, kHeaderHeight);
    // QRect::bottom() is the last row inside the rectangle, so one is added to get the edge: a
    // client 640 high from 0 has bottom 639, and the input line starts at 640 less its height.
    // right() works the same way below.
    const int inputTop = client.bottom() + 1 - kInputHeight;
    send_->setGeometry(client.right() + 1 - kTouchTarget - 4, inputTop + 2, kTouchTarget + 4,
                       kInputHeight - 4);
    // Reaches up to the Send button, which therefore has to be placed first.
    window_.InputLine()->setGeometry(client.left(), inputTop, send_->x() - client.left(),
                                     kInputHeight);
    // Works upward from the input line: the strip, when it has offers, takes its height from the
    // bottom of the chat.
    int chatBottom = inputTop;
    if (suggestions_->HasOffers() && page_ != Page::List) {
        chatBottom -= kSuggestionHeight;
        suggestions_->setGeometry(client.left(), chatBottom, width, kSuggestionHeight);
        suggestions_->raise();
    }
    // Clamped at zero, as a keyboard can leave less height than the header and input line need.
    // The members page gets the same area and so covers the chat exactly.
    viewArea_ = QRect(client.left(), client.top() + kHeaderHeight, width,
                      std::max(0, chatBottom - client.top() - kHeaderHeight));
    nickPage_->setGeometry(viewArea_);
    PlaceViews(viewArea_);
}

QRect MobileFrame::ViewArea() const {
    return viewArea_;
}

// A view that showed its last line shows it still at its new height: the
// keyboard coming up must not hide what was just said.
void MobileFrame::PlaceViews(QRect area) {
    for (std::uint32_t i = 0; i < window_.Tabs().List().Count(); ++i) {
        HtmlView* view = window_.Tabs().TabViewAt(i);
        // LayOut runs on every page change, so views already in place are skipped and keep their
        // scroll position.
        if (view == nullptr || view->geometry() == area)
            continue;
        // Read before the resize, which changes the scroll range and with it the answer.
        const bool atEnd = AtEnd(*view);
        view->setGeometry(area);
        // Views opened after SetShown get their touch scrolling here.
        UseTouchScrolling(*view, true);
        if (atEnd) {
            view->ScrollToEnd();
            // Scrolls again once pending layout work has run, which may still move the end. With
            // the view as context, the call is dropped if the view is deleted first.
            QTimer::singleShot(0, view, [view] { view->ScrollToEnd(); });
        }
    }
}

void MobileFrame::Refresh() {
    if (!shown_)
        return;
    if (page_ == Page::List) {
        if (rowsStale_)
            RefreshRows();
        return;
    }
    RefreshHeader();
    if (page_ == Page::Members)
        ShowMembers();
}

void MobileFrame::RefreshHeader() {
    const TabList& tabs = window_.Session().Tabs();
    const QString tab = tabs.CurrentName();
    const bool channel = IsChannel(window_.Controller(), tab);
    const QString topic = channel ? StripIrcFormatting(tabs.TopicOf(tab)) : QString();
    if (title_->text() != tab)
        title_->setText(tab);
    // Cut to the label's present width, so it has to be worked out again after the width changes.
    const QString elided =
        topic_->fontMetrics().elidedText(topic, Qt::ElideRight, std::max(0, topic_->width()));
    if (topic_->text() != elided)
        topic_->setText(elided);
    // Judged by the whole topic, not the elided text, which depends on the width.
    topic_->setVisible(!topic.isEmpty());
    members_->setVisible(channel);
    // A members page makes no sense outside a channel. ShowPage calls back into this method, but
    // page_ is Chat by then, so it goes only one level deep.
    if (!channel && page_ == Page::Members)
        ShowPage(Page::Chat);
    window_.setWindowTitle(tab + QStringLiteral(" \u00b7 Orvex"));
}

// Each row: the tab's name (bold while it has unread lines, with a mark
// when it named the user) over its last line.
void MobileFrame::RefreshRows() {
    rowsStale_ = false;
    const TabList& tabs = window_.Session().Tabs();
    // Rows are reused instead of cleared; only the surplus goes, from the end. With 5 rows and 3
    // tabs, rows 4 and 3 are deleted. takeItem hands over ownership, hence the delete.
    while (tabRows_->count() > static_cast<int>(tabs.Count()))
        delete tabRows_->takeItem(tabRows_->count() - 1);
    while (tabRows_->count() < static_cast<int>(tabs.Count()))
        tabRows_->addItem(new QListWidgetItem);
    // Every row is rewritten, because after a tab closes the rows behind it stand for different
    // tabs.
    for (std::uint32_t i = 0; i < tabs.Count(); ++i) {
        const ConversationTab& tab = tabs.At(i);
        QListWidgetItem* row = tabRows_->item(static_cast<int>(i));
        const QString mark = tab.hasHighlight ? QStringLiteral("\u25cf ") : QString();
        // Fragments are stored as they came and turned into plain text only here, so a busy
        // channel costs no conversion while the list is out of sight. A tab with no line yet gets
        // an empty second line.
        const QString last = PlainLine(lastLines_.value(tab.name));
        const QString text = mark + tab.name + u'\n' + last;
        if (row->text() != text)
            row->setText(text);
        // Starts from the list's own font each time, so the bold goes away once the tab is read.
        QFont font = tabRows_->font();
        font.setBold(tab.hasUnread || tab.hasHighlight);
        row->setFont(font);
        row->setForeground(tab.hasHighlight ? tabRows_->palette().link()
                                            : tabRows_->palette().text());
        // A tap opens a chat and is not meant to leave a choice behind in the list.
        row->setSelected(false);
    }
}

void MobileFrame::ShowMembers() {
    const QString tab = window_.Session().Tabs().CurrentName();
    // The member list is asked by the channel's wire bytes, so the shown name is converted back
    // first.
    nickPage_->ShowMembers(window_.Members(), ConvertToWire(window_.Controller(), tab));
}

void MobileFrame::RefreshSuggestions() {
    QLineEdit* input = window_.InputLine();
    QStringList nicks;
    // On the other pages the list stays empty, which withdraws earlier offers.
    if (shown_ && page_ == Page::Chat) {
        if (auto step = CompleteNick(input->text(), input->cursorPosition(),
                                     CompletionCandidates(window_.Controller()), std::nullopt))
            nicks = step->matches;
    }
    const bool had = suggestions_->HasOffers();
    suggestions_->Offer(nicks, window_.width());
    // Only the strip appearing or going changes the chat's height; going from three nicks to two
    // needs no new layout.
    if (had != suggestions_->HasOffers())
        LayOut(window_.rect());
}

void MobileFrame::TakeSuggestion(const QString& nick) {
    QLineEdit* input = window_.InputLine();
    // Completes again with the chosen nick as the only candidate, so a tap edits the line by the
    // same rules as the offer. If the nick no longer fits what is typed, the text is left alone.
    if (auto step = CompleteNick(input->text(), input->cursorPosition(), {nick}, std::nullopt)) {
        input->setText(step->text);
        // setText puts the cursor at the end, so the caret is set after it.
        input->setCursorPosition(static_cast<int>(step->caret));
    }
    input->setFocus();
}

// The main menu has the menu bar's pop-ups; the chat's has the tab's own
// commands first. Both are the window's command actions.
void MobileFrame::OpenMenu(QToolButton* button, bool withTab) {
    std::unique_ptr<QMenu> menu =
        withTab ? BuildPopupMenu(kTabPopup, &window_) : std::make_unique<QMenu>(&window_);
    if (menu == nullptr)
        return;
    if (withTab)
        menu->addSeparator();
    const QList<QAction*> bar = window_.Desktop()->MenuBar()->actions();
    // The index picks both the pop-up and the menu bar entry that supplies its title, so the two
    // must keep the same order.
    for (int i = 0; i < bar.size(); ++i) {
        // Built on the window, for its actions; owned by the menu it opens from.
        std::unique_ptr<QMenu> popup = BuildPopupMenu({MenuId::DesktopMenuBar, i}, &window_);
        if (popup == nullptr)
            continue;
        popup->setTitle(bar[i]->text());
        // The window flags are passed along because setParent without them would turn the pop-up
        // into an ordinary child widget.
        popup->setParent(menu.get(), popup->windowFlags());
        // addMenu takes no ownership; the parent set above deletes the pop-up together with the
        // menu, which is why it is released here.
        menu->addMenu(popup.release());
    }
    MakeTouchMenu(*menu);
    window_.RefreshCommandStates();
    // exec returns only when the menu closes, so the menu outlives its use although it is local.
    menu->exec(button->mapToGlobal(QPoint(0, button->height())));
}

bool MobileFrame::SelectUnderPress(HtmlView& view, QPoint globalPos) {
    const QPoint at = view.viewport()->mapFromGlobal(globalPos);
    QTextCursor cursor = view.cursorForPosition(at);
    const QTextBlock block = cursor.block();
    // cursorForPosition gives the nearest text even for a press on empty space, so the press is
    // checked against the block's own rectangle. That is in document coordinates, hence the scroll
    // offsets: a press at y 40 with the bar at 1000 is at 1040.
    if (!block.isValid() || block.text().isEmpty() ||
        !view.document()->documentLayout()->blockBoundingRect(block).contains(
            at + QPoint(view.horizontalScrollBar()->value(), view.verticalScrollBar()->value())))
        return false;
    const QString link = view.anchorAt(at);
    if (link.isEmpty()) {
        cursor.movePosition(QTextCursor::StartOfBlock);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    } else {
        // The characters around the press that carry the same link.
        const auto linkAt = [&](int position) {
            QTextCursor probe(view.document());
            probe.setPosition(position);
            // charFormat describes the character before the position, so linkAt(p) tests character
            // p - 1.
            return probe.charFormat().anchorHref() == link;
        };
        int start = cursor.position();
        int end = start;
        // In "see link now", with the block at 0 and the link on "link", a cursor at 6 walks back
        // to 4, where the character before is the space, and the loop below walks on to 8.
        // Selecting 4 to 8 gives exactly "link".
        while (start > block.position() && linkAt(start))
            --start;
        // A block's length counts its separator, so one is taken off to keep the selection within
        // the line.
        while (end < block.position() + block.length() - 1 && linkAt(end + 1))
            ++end;
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
    }
    view.setTextCursor(cursor);
    return true;
}

void MobileFrame::OpenNickMenu(const QString& nick, QPoint globalPos) {
    // ChosenNick is empty when no row is chosen, and there is then nobody to act on.
    if (nick.isEmpty())
        return;
    QMenu menu(&window_);
    MakeTouchMenu(menu);
    for (const NickAction& action : kNickActions) {
        const QString command = QString::fromLatin1(action.textCommand);
        menu.addAction(
            QCoreApplication::translate("Mobile", action.caption), &window_, [this, nick, command] {
                if (!command.isEmpty()) {
                    RunTextCommandKeepingInput(window_, command + nick);
                    return;
                }
                QLineEdit* input = window_.InputLine();
                // Inserted at the cursor: an empty line becomes "ann: ", addressing the nick,
                // while within a started line it is just "ann ".
                input->insert(input->text().isEmpty() ? nick + QStringLiteral(": ") : nick + u' ');
                // The members page may be open, and the user now needs the chat to go on writing.
                ShowPage(Page::Chat);
            });
    }
    menu.exec(globalPos);
}

} // namespace orvex
