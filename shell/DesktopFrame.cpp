// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/DesktopFrame.h"

#include "conversation/IrcFormatting.h"
#include "conversation/Links.h"
#include "conversation/views/TabBar.h"
#include "events/HandlerSupport.h"
#include "events/ReceivedMessage.h"
#include "events/WireText.h"
#include "irc/MemberList.h"
#include "platform/html/HtmlView.h"
#include "platform/shell/CommandActions.h"
#include "platform/shell/MenuBuilder.h"
#include "platform/store/RegistryKey.h"
#include "settings/ClientSettings.h"
#include "shell/ChatSearch.h"
#include "shell/ClientWindow.h"
#include "shell/NickListView.h"
#include "shell/KeepingInput.h"

#include <QShortcut>
#include <QKeySequence>
#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSplitter>
#include <QTimer>
#include <QUrl>

namespace orvex {
namespace {

constexpr QSize kFirstSize(1000, 700);
constexpr int kFirstNickListWidth = 160;
const QString kGeometryValue = QStringLiteral("WindowGeometry");
const QString kSplitterValue = QStringLiteral("NickListSplit");
constexpr PopupRef kNickListPopup{MenuId::NickListContext, 0};
constexpr PopupRef kTabPopup{MenuId::TabContext, 0};

// Showing a channel of many thousands costs enough that doing it for every
// batch of a flood of joins or names would leave the event loop no time for
// anything else (a typed line, a quit); after a rebuild that long the next
// waits ten times its length, and the list is at most that much behind.
constexpr auto kSlowRebuild = std::chrono::milliseconds(20);
constexpr int kRebuildSpacing = 10;

// The chat side of the splitter holds nothing itself: the chat views are the
// window's own children, laid over it, so that they stay where the tabs put
// them. It tells when they must follow it.
class ChatPane : public QWidget {
public:
    // The callback runs on the pane's own moves and resizes, such as a drag of the splitter
    // handle.
    ChatPane(std::function<void()> moved, QWidget* parent)
        : QWidget(parent), moved_(std::move(moved)) {}

protected:
    bool event(QEvent* event) override {
        const bool handled = QWidget::event(event);
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
            moved_();
        return handled;
    }

private:
    std::function<void()> moved_;
};

// Ties a command of the nick menu to the text command it stands for. The trailing space in the
// text separates it from the nick appended in RunOnChosenNick: "/op " and "ann" give "/op ann".
struct NickCommand {
    CommandId command;
    const char* textCommand;
    bool operatorOnly;
};

constexpr NickCommand kNickCommands[] = {
    {CommandId::NickQuery, "/query ", false},   {CommandId::NickWhois, "/whois ", false},
    {CommandId::NickOp, "/op ", true},          {CommandId::NickDeop, "/deop ", true},
    {CommandId::NickVoice, "/voice ", true},    {CommandId::NickDevoice, "/devoice ", true},
    {CommandId::NickKick, "/kick ", true},      {CommandId::NickBan, "/ban ", true},
};

// Tab "#chan" with topic "Hello" gives "#chan — Hello · Orvex"; with an empty topic the dash goes
// too, giving "#chan · Orvex".
QString TitleOf(const QString& tab, const QString& topic) {
    const QString shown = topic.isEmpty() ? tab : tab + QStringLiteral(" \u2014 ") + topic;
    return shown + QStringLiteral(" \u00b7 Orvex");
}

} // namespace

DesktopFrame::DesktopFrame(ClientWindow& window) : window_(window) {}

bool DesktopFrame::Create() {
    menuBar_ = CreateMenuBar(&window_, MenuId::DesktopMenuBar);
    if (menuBar_ == nullptr)
        return false;
    menuBar_->setAccessibleName(QCoreApplication::translate("DesktopFrame", "Menu bar"));
    topicLine_ = new QLabel(&window_);
    topicLine_->setObjectName(QStringLiteral("topicLine"));
    topicLine_->setAccessibleName(QCoreApplication::translate("DesktopFrame", "Topic"));
    topicLine_->setTextFormat(Qt::RichText);
    topicLine_->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // Only what the chat view too would open; a topic is anybody's text.
    QObject::connect(topicLine_, &QLabel::linkActivated, &window_, [](const QString& link) {
        if (const QUrl url(link); IsOpenableLink(url))
            QDesktopServices::openUrl(url);
    });
    topicLine_->setContentsMargins(4, 2, 4, 2);
    splitter_ = new QSplitter(Qt::Horizontal, &window_);
    splitter_->setObjectName(QStringLiteral("chatSplitter"));
    chatPane_ = new ChatPane([this] { PlaceViews(); }, splitter_);
    nickList_ = new NickListView(
        [this](const QByteArray& bytes) {
            return ReceivedText(bytes, window_.Settings().CodePage());
        },
        splitter_);
    nickList_->setObjectName(QStringLiteral("nickList"));
    nickListTimer_ = new QTimer(&window_);
    nickListTimer_->setSingleShot(true);
    QObject::connect(nickListTimer_, &QTimer::timeout, &window_,
                     [this] { window_.RefreshDesktop(); });
    splitter_->addWidget(chatPane_);
    splitter_->addWidget(nickList_);
    splitter_->setStretchFactor(0, 1);
    splitter_->setCollapsible(0, false);
    splitter_->setSizes({kFirstSize.width() - kFirstNickListWidth, kFirstNickListWidth});
    // The views lie over the pane; the splitter must not cover them.
    splitter_->lower();
    search_ = new ChatSearch([this] { return window_.Tabs().CurrentTabView(); }, &window_);
    QObject::connect(search_, &QLineEdit::editingFinished, &window_, [this] {
        if (search_->isHidden()) {
            LayOut(window_.contentsRect());
            window_.InputLine()->setFocus();
        }
    });
    QObject::connect(nickList_, &NickListView::nickActivated, &window_,
                     [this] { window_.Choose(CommandId::NickQuery); });
    QObject::connect(nickList_, &NickListView::menuRequested, &window_,
                     [this](const QString&, QPoint globalPos) { OpenNickMenu(globalPos); });
    auto* nextPart = new QShortcut(QKeySequence(Qt::Key_F6), &window_);
    QObject::connect(nextPart, &QShortcut::activated, &window_, [this] { MoveFocus(true); });
    auto* previousPart = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6), &window_);
    QObject::connect(previousPart, &QShortcut::activated, &window_, [this] { MoveFocus(false); });
    return true;
}

void DesktopFrame::LayOut(QRect client) {
    const int lineHeight = window_.Metrics().inputLineHeight;
    int top = client.top();
    if (window_.Tabs().strip != nullptr) {
        window_.Tabs().strip->setGeometry(client.left(), top, client.width(), StripHeight);
        window_.Tabs().strip->show();
    }
    top += StripHeight;
    if (topicLine_->isVisibleTo(&window_)) {
        const int topicHeight = topicLine_->sizeHint().height();
        topicLine_->setGeometry(client.left(), top, client.width(), topicHeight);
        top += topicHeight;
    }
    const int inputTop = client.bottom() + 1 - lineHeight;
    int chatBottom = inputTop;
    if (search_->isVisibleTo(&window_)) {
        chatBottom -= search_->sizeHint().height();
        search_->setGeometry(client.left(), chatBottom, client.width(), inputTop - chatBottom);
    }
    splitter_->setGeometry(client.left(), top, client.width(), std::max(0, chatBottom - top));
    if (window_.InputLine() != nullptr)
        window_.InputLine()->setGeometry(client.left(), inputTop, client.width(), lineHeight);
    PlaceViews();
}

void DesktopFrame::SetShown(bool shown) {
    if (!shown)
        searchWasOpen_ = search_->isVisibleTo(&window_);
    menuBar_->setVisible(shown);
    splitter_->setVisible(shown);
    search_->setVisible(shown && searchWasOpen_);
    if (window_.Tabs().strip != nullptr)
        window_.Tabs().strip->setVisible(shown);
    // The topic line comes back with the shown tab's topic.
    topicLine_->hide();
    if (shown)
        Refresh();
}

QRect DesktopFrame::ViewArea() const {
    // Before Create has made the pane there is no area to report.
    if (chatPane_ == nullptr)
        return {};
    return QRect(chatPane_->mapTo(&window_, QPoint(0, 0)), chatPane_->size());
}

// The hidden splitter still hears of sizes (a picture of the window sends
// what waits); while the Mobile layout is shown the views are its own.
void DesktopFrame::PlaceViews() {
    if (splitter_->isHidden())
        return;
    const QRect area = ViewArea();
    for (std::uint32_t i = 0; i < window_.Tabs().List().Count(); ++i) {
        if (HtmlView* view = window_.Tabs().TabViewAt(i))
            view->setGeometry(area);
    }
}

QString DesktopFrame::ShownChannel() const {
    const QString tab = window_.Session().Tabs().CurrentName();
    // A channel's name begins with one of the server's channel types.
    return IsChannel(window_.Controller(), tab) ? tab : QString();
}

void DesktopFrame::Refresh() {
    if (nickList_ == nullptr)
        return;
    const QString tab = window_.Session().Tabs().CurrentName();
    const QString channel = ShownChannel();
    // A search belongs to the chat it was opened on.
    if (search_->isVisibleTo(&window_) && tab != searchedTab_) {
        search_->Close();
        LayOut(window_.contentsRect());
    }
    const QString topic = channel.isEmpty() ? QString() : window_.Session().Tabs().TopicOf(channel);
    window_.setWindowTitle(TitleOf(tab, StripIrcFormatting(topic)));
    const bool showTopic = !channel.isEmpty();
    const QString topicHtml = IrcTextToHtml(topic, window_.Settings().ShowColours != 0);
    if (topicLine_->text() != topicHtml)
        topicLine_->setText(topicHtml);
    ShowNickList({channel, window_.Members().Revision(), window_.Settings().CodePage()});
    nickList_->setVisible(!channel.isEmpty());
    if (topicLine_->isVisibleTo(&window_) != showTopic) {
        topicLine_->setVisible(showTopic);
        LayOut(window_.contentsRect());
    }
}

// Another channel shown is shown at once; the same one changed waits while
// the last rebuild was a slow one.
void DesktopFrame::ShowNickList(const ShownList& shown) {
    if (shown == shownList_)
        return;
    const auto now = std::chrono::steady_clock::now();
    if (shown.channel == shownList_.channel && now < nextNickList_) {
        if (!nickListTimer_->isActive())
            nickListTimer_->start(
                std::chrono::ceil<std::chrono::milliseconds>(nextNickList_ - now));
        return;
    }
    nickListTimer_->stop();
    shownList_ = shown;
    nickList_->ShowMembers(window_.Members(), ConvertToWire(window_.Controller(), shown.channel));
    const auto took = std::chrono::steady_clock::now() - now;
    nextNickList_ = took > kSlowRebuild ? now + took * (1 + kRebuildSpacing) : now;
}

bool DesktopFrame::WeAreOperatorIn(const QString& channel) const {
    const QByteArray prefixes = window_.Members().PrefixesOf(
        ConvertToWire(window_.Controller(), window_.Session().Facts().ownNick), ConvertToWire(window_.Controller(), channel));
    return RankOf(prefixes) <= static_cast<int>(kStatusPrefixes.indexOf('@'));
}

void DesktopFrame::OpenNickMenu(QPoint globalPos) {
    if (std::unique_ptr<QMenu> menu = BuildPopupMenu(kNickListPopup, &window_))
        menu->exec(globalPos);
}

// The operator's items are shown only where we are one; each acts on the
// chosen nick. Leaving a tab's channel is offered unless we were kicked.
void DesktopFrame::RefreshCommandStates() {
    const CommandActions* actions = CommandActions::Of(&window_);
    const QString channel = ShownChannel();
    const bool asOperator = WeAreOperatorIn(channel);
    const bool nickChosen = !channel.isEmpty() && !nickList_->ChosenNick().isEmpty();
    for (const NickCommand& row : kNickCommands) {
        if (QAction* item = actions->Find(row.command)) {
            const bool offered = asOperator || !row.operatorOnly;
            item->setVisible(offered);
            item->setEnabled(offered && nickChosen);
        }
    }
    if (QAction* part = actions->Find(CommandId::PartTab)) {
        const bool joined = !channel.isEmpty() && window_.Session().Tabs().CanPart(channel);
        part->setVisible(joined);
        part->setEnabled(joined);
    }
}

// Through the text commands, as if typed, so that each goes out as its
// command does; what the user was typing stays in the input line.
void DesktopFrame::RunOnChosenNick(CommandId command) {
    const QString nick = nickList_ != nullptr ? nickList_->ChosenNick() : QString();
    if (nick.isEmpty())
        return;
    for (const NickCommand& row : kNickCommands) {
        if (row.command != command)
            continue;
        // Checked again at this point, since the rights may have been lost while the menu was
        // open.
        if (row.operatorOnly && !WeAreOperatorIn(ShownChannel()))
            return;
        RunTextCommandKeepingInput(QString::fromLatin1(row.textCommand) + nick);
        return;
    }
}

void DesktopFrame::RunTextCommandKeepingInput(const QString& line) {
    orvex::RunTextCommandKeepingInput(window_, line);
}

void DesktopFrame::WireTabStrip() {
    TabBar* strip = window_.Tabs().strip;
    if (strip == nullptr)
        return;
    strip->ShowCloseButtons(true);
    // A closed tab goes the way Close Current Tab takes: a channel is left.
    QObject::connect(strip, &TabBar::closeRequested, &window_, [this](int index) {
        if (window_.Session().Tabs().SwitchTo(static_cast<std::uint32_t>(index)))
            window_.Choose(CommandId::CloseCurrentTab);
    });
    QObject::connect(strip, &TabBar::menuRequested, &window_,
                     [this](int index, QPoint globalPos) { OpenTabMenu(index, globalPos); });
}

void DesktopFrame::OpenTabMenu(int index, QPoint globalPos) {
    if (!window_.Session().Tabs().SwitchTo(static_cast<std::uint32_t>(index)))
        return;
    if (std::unique_ptr<QMenu> menu = BuildPopupMenu(kTabPopup, &window_))
        menu->exec(globalPos);
}

void DesktopFrame::RunDesktopCommand(CommandId command) {
    switch (command) {
    case CommandId::HistoryOlder:
        history_.Older(*window_.InputLine(), window_.Session().RecentLines());
        break;
    case CommandId::HistoryNewer:
        history_.Newer(*window_.InputLine(), window_.Session().RecentLines());
        break;
    case CommandId::PartTab:
        if (!ShownChannel().isEmpty())
            RunTextCommandKeepingInput(QStringLiteral("/part"));
        break;
    case CommandId::FindInChat:
        searchedTab_ = window_.Session().Tabs().CurrentName();
        search_->Open();
        LayOut(window_.contentsRect());
        break;
    default:
        break;
    }
}

bool DesktopFrame::PartHasKeys() const {
    const QWidget* focused = QApplication::focusWidget();
    // The strip and the chat keep the window's keys unless F6 brought the
    // focus there: a click into the chat leaves Enter to the input line.
    return focused != nullptr && (focused == search_ || focused == nickList_ ||
                                  (focused == keyboardStop_ && focused != window_.InputLine()));
}

QList<QWidget*> DesktopFrame::FocusStops() const {
    QList<QWidget*> stops;
    TabSet& tabs = window_.Tabs();
    if (tabs.strip != nullptr)
        stops << tabs.strip;
    if (tabs.List().Count() > 0) {
        if (HtmlView* chat = tabs.PaneAt(tabs.List().CurrentIndex()).view.window)
            stops << chat;
    }
    if (nickList_ != nullptr && nickList_->isVisible())
        stops << nickList_;
    if (window_.InputLine() != nullptr)
        stops << window_.InputLine();
    return stops;
}

void DesktopFrame::MoveFocus(bool forward) {
    const QList<QWidget*> stops = FocusStops();
    if (stops.isEmpty())
        return;
    const qsizetype at = stops.indexOf(QApplication::focusWidget());
    const qsizetype count = stops.size();
    const qsizetype next = at < 0 ? 0 : (at + (forward ? 1 : count - 1)) % count;
    keyboardStop_ = stops[next];
    stops[next]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

// Needs Create to have run, as the saved split is applied to the splitter. Size and split are
// restored independently, so either may be missing.
void DesktopFrame::RestorePlacement(QRect workArea) {
    RegistryKey key;
    const QByteArray geometry =
        QByteArray::fromBase64(key.ReadString(kGeometryValue, QStringLiteral("")).toLatin1());
    if (geometry.isEmpty() || !window_.restoreGeometry(geometry)) {
        // The first size is cut to the work area and centred: 1920 x 1080 at the origin gives 1000
        // x 700 at (460, 190), while 800 x 600 is filled completely.
        QRect first(QPoint(0, 0), kFirstSize.boundedTo(workArea.size()));
        first.moveCenter(workArea.center());
        window_.setGeometry(first);
    }
    const QByteArray split =
        QByteArray::fromBase64(key.ReadString(kSplitterValue, QStringLiteral("")).toLatin1());
    if (!split.isEmpty())
        splitter_->restoreState(split);
}

void DesktopFrame::SavePlacement() const {
    RegistryKey key;
    // Qt returns the geometry as raw bytes; base64 makes them text that a string value can hold,
    // and RestorePlacement decodes it.
    key.WriteString(kGeometryValue, QString::fromLatin1(window_.saveGeometry().toBase64()));
    if (splitter_ != nullptr)
        key.WriteString(kSplitterValue, QString::fromLatin1(splitter_->saveState().toBase64()));
    key.Commit();
}

} // namespace orvex
