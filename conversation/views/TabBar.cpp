// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversation/views/TabBar.h"

#include "conversation/views/TabBarAccessible.h"
#include "conversation/views/TabSet.h"
#include "conversation/views/ThemeColours.h"
#include "resources/TextId.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QToolTip>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace orvex {
namespace {

// Draws the strip of captions above the chat and turns presses, keys and tooltip requests on it
// into switches, signals or texts. No cell position is stored: painting, hit testing and
// TabBarCellRect each add up CellWidth plus the gap from FirstCellX, so a change to one of them
// must be made in the others or presses land on the wrong tab. The TabSet holds the tabs, the font
// and a pointer to the strip, which CreateTabBar sets and DestroyTabBar clears. Switching goes to
// the TabList, while closing and menus are left to whoever receives the signals.
constexpr int kLeftMargin = 2;
constexpr int kGap = 1;
constexpr int kCellTop = 2;
constexpr int kHiddenCellBottom = 18; // exclusive
constexpr int kShownCellBottom = 19;  // exclusive
constexpr int kBaselineY = 18;
constexpr int kCaptionInset = 2;
constexpr int kCloseWidth = 13; // the desktop's close button, right in the cell

struct StripColours {
    QColor background;
    QColor hiddenCell;
    QColor shownCell;
    QColor frame;
    QColor shade;
    QColor unreadCaption;
    QColor highlightCaption; // drawn bold as well: it must stand out from unread
    QColor caption;
};

// The stored colours under a light palette; under a dark one the palette's
// window, base and text, with the cells and lines between them.
StripColours ColoursFor(const QPalette& palette) {
    // Both lists fill StripColours by position, so their order must follow its fields.
    if (!IsDarkPalette(palette))
        return {QColor(228, 235, 235), QColor(206, 219, 219), QColor(253, 253, 253),
                QColor(156, 155, 145), QColor(204, 201, 205), QColor(255, 0, 0),
                QColor(176, 0, 176),   QColor(0, 0, 0)};
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    // A share of 0 gives the window colour and 1 the text colour: for a channel at 0.2 and 1.0, a
    // share of 0.25 gives 0.4.
    const auto mix = [&](double share) {
        return QColor::fromRgbF(window.redF() + (text.redF() - window.redF()) * share,
                                window.greenF() + (text.greenF() - window.greenF()) * share,
                                window.blueF() + (text.blueF() - window.blueF()) * share);
    };
    const QColor hidden = mix(0.12);
    return {window,
            hidden,
            palette.color(QPalette::Base),
            mix(0.45),
            mix(0.25),
            ReadableOn(QColor(255, 0, 0), hidden),
            ReadableOn(QColor(176, 0, 176), hidden),
            text};
}

QFont CaptionFont() {
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(10);
    font.setWeight(QFont::Normal);
    return font;
}

// "System", always the first tab, cannot be closed and has no button.
bool HasCloseButton(const TabSet& tabs, std::uint32_t index) {
    return index > 0 && tabs.strip && tabs.strip->ShowsCloseButtons();
}

// A caption of 40 pixels makes a cell of 53 with a button and 40 without; before the strip is set
// no cell has one.
int CellWidth(const TabSet& tabs, std::uint32_t index) {
    return tabs.PaneAt(index).captionWidth + (HasCloseButton(tabs, index) ? kCloseWidth : 0);
}

// When the cells up to the shown one do not fit, the strip shifts left so
// that the shown cell ends three pixels before the right edge.
int FirstCellX(const TabSet& tabs, int clientWidth) {
    // For cells of 60 and 80 and a shown one of 100 the sum is 2 + 61 + 81 + 101 = 245. In a strip
    // 200 wide the first cell then starts at -45, which puts the shown one at 97 to 196. Cells
    // after the shown one do not count; with no current tab the sum takes in the whole list.
    int end = kLeftMargin;
    for (std::uint32_t i = 0; i < tabs.List().Count(); ++i) {
        end += CellWidth(tabs, i) + kGap;
        if (tabs.List().At(i).isCurrent)
            break;
    }
    return clientWidth < end ? clientWidth - end : kLeftMargin;
}

// Lines leave out their end point.
void DrawLine(QPainter& painter, const QColor& colour, QPoint from, QPoint to) {
    painter.setPen(colour);
    // QPainter draws both end points of a whole-pixel line, so the end moves back by one: from x 0
    // to 200 paints 0 to 199. The signs give the direction, which works for level, upright and
    // 45-degree lines.
    const QPoint step((to.x() > from.x()) - (to.x() < from.x()),
                      (to.y() > from.y()) - (to.y() < from.y()));
    painter.drawLine(from, to - step);
}

void FillCell(QPainter& painter, const QColor& colour, int left, int right, int bottom) {
    painter.fillRect(QRect(left, kCellTop, right - left, bottom - kCellTop), colour);
}

void PaintShownCell(QPainter& painter, const StripColours& colours, int left, int right,
                    int clientWidth) {
    // The order matters: the fill covers the baseline at row 18 below the cell, which opens it
    // towards the chat, and the frame goes over the fill. The frame leaves out the two top corner
    // pixels, and the shade takes the one-pixel gap at `right`, which the next cell's fill does
    // not touch.
    DrawLine(painter, colours.frame, {0, kBaselineY}, {clientWidth, kBaselineY});
    FillCell(painter, colours.shownCell, left, right, kShownCellBottom);
    DrawLine(painter, colours.frame, {left, 3}, {left, kShownCellBottom});
    DrawLine(painter, colours.frame, {right - 1, 3}, {right - 1, kShownCellBottom});
    DrawLine(painter, colours.frame, {left + 1, kCellTop}, {right - 1, kCellTop});
    DrawLine(painter, colours.shade, {right, 4}, {right, kBaselineY});
}

void PaintCaption(QPainter& painter, const StripColours& colours, const ConversationTab& tab,
                  int left, int right) {
    const int bottom = tab.isCurrent ? kShownCellBottom : kHiddenCellBottom;
    // A highlight outranks unread, while strike-out and italic can join either.
    painter.setPen(tab.hasHighlight ? colours.highlightCaption
                   : tab.hasUnread  ? colours.unreadCaption
                                    : colours.caption);
    QFont font = painter.font();
    // Bold, strike-out and italic are set afresh for each caption because the painter keeps the
    // previous tab's font.
    font.setBold(tab.hasHighlight);
    font.setStrikeOut(tab.wasKicked);
    font.setItalic(tab.leftBehind);
    painter.setFont(font);
    painter.drawText(
        QRect(left + kCaptionInset, kCellTop, right - left - kCaptionInset, bottom - kCellTop),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, tab.name);
}

void PaintCloseButton(QPainter& painter, const StripColours& colours, int right, bool shown) {
    const int bottom = shown ? kShownCellBottom : kHiddenCellBottom;
    const int middleY = (kCellTop + bottom) / 2;
    // With `right` at 100 the button takes 87 to 99 and the cross is centred on 93. The vertical
    // middle comes to 10 for both cell heights, so the cross does not jump when its tab is shown.
    const QPoint middle(right - kCloseWidth / 2 - 1, middleY);
    painter.setPen(QPen(colours.frame, 1.5));
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.drawLine(middle + QPoint(-3, -3), middle + QPoint(3, 3));
    painter.drawLine(middle + QPoint(-3, 3), middle + QPoint(3, -3));
    // Turned off again so that the next cell's one-pixel lines stay sharp.
    painter.setRenderHint(QPainter::Antialiasing, false);
}

} // namespace

TabBar::TabBar(TabSet& tabs, QWidget* parent, ControlId id)
    : QWidget(parent), tabs_(tabs), id_(id) {
    // Installed before anything can ask for this widget's accessible interface, which would
    // otherwise be a plain widget's.
    InstallTabBarAccessibility();
    setAccessibleName(QCoreApplication::translate("TabBar", "Tabs"));
    const TabList& list = tabs_.List();
    connect(&list, &TabList::tabOpened, this, [this] { AnnounceTabsChanged(this); });
    connect(&list, &TabList::tabClosed, this, [this] { AnnounceTabsChanged(this); });
    connect(&list, &TabList::currentChanged, this, [this] {
        for (std::uint32_t i = 0; i < tabs_.List().Count(); ++i) {
            if (tabs_.List().At(i).isCurrent)
                AnnounceShownTab(this, static_cast<int>(i));
        }
    });
    connect(&list, &TabList::marksChanged, this,
            [this](std::uint32_t index) { AnnounceTabMarks(this, static_cast<int>(index)); });
}

void TabBar::ShowCloseButtons(bool show) {
    // Changes the layout too, since CellWidth depends on this flag through HasCloseButton.
    closeButtons_ = show;
    update();
}

TabBar::~TabBar() {
    DestroyTabBar(tabs_);
}

void TabBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintTabBar(tabs_, painter, width());
    if (!hasFocus())
        return;
    // The focus shows around the shown tab, in the style's own way.
    for (std::uint32_t i = 0; i < tabs_.List().Count(); ++i) {
        if (!tabs_.List().At(i).isCurrent)
            continue;
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = TabBarCellRect(tabs_, static_cast<int>(i)).adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void TabBar::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if ((key != Qt::Key_Left && key != Qt::Key_Right) || event->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Right goes forward and Left back, swapped under a right-to-left layout: there Right gives
    // true != true, so false and the previous tab.
    const bool forward = (key == Qt::Key_Right) != (layoutDirection() == Qt::RightToLeft);
    if (forward)
        tabs_.List().SwitchToNext();
    else
        tabs_.List().SwitchToPrevious();
}

void TabBar::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() != QContextMenuEvent::Keyboard) {
        event->ignore(); // the right button has its own way in, mousePressEvent
        return;
    }
    for (std::uint32_t i = 0; i < tabs_.List().Count(); ++i) {
        if (tabs_.List().At(i).isCurrent)
            emit menuRequested(static_cast<int>(i),
                               mapToGlobal(TabBarCellRect(tabs_, static_cast<int>(i)).bottomLeft()));
    }
}

void TabBar::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void TabBar::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

bool TabBar::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const TabBarHit hit = TabBarHitAt(tabs_, help->pos().x());
    if (hit.index >= 0)
        QToolTip::showText(help->globalPos(), TabBarToolTip(tabs_, hit.index), this);
    else
        QToolTip::hideText();
    return true;
}

QString TabBarToolTip(const TabSet& tabs, int index) {
    const ConversationTab& tab = tabs.List().At(static_cast<std::uint32_t>(index));
    if (tab.unreadMessages == 0)
        return tab.name;
    return TextWith(TextId::UnreadCounts, {tab.name, QString::number(tab.unreadMessages),
                                           QString::number(tab.unreadHighlights)});
}

void TabBar::mousePressEvent(QMouseEvent* event) {
    // Without close buttons a press of any mouse button shows the tab. TabBarTap expects the
    // parent's coordinates, hence the mapping.
    if (!closeButtons_) {
        const QPoint at = mapToParent(event->position().toPoint());
        TabBarTap(tabs_, at.x(), at.y());
        return;
    }
    const TabBarHit hit = TabBarHitAt(tabs_, event->position().toPoint().x());
    if (hit.index < 0)
        return;
    // The close test comes before the plain left press, so a press on the cross does not also show
    // the tab. The signals just ask; nothing is closed here.
    if (event->button() == Qt::MiddleButton ||
        (event->button() == Qt::LeftButton && hit.onClose))
        emit closeRequested(hit.index);
    else if (event->button() == Qt::RightButton)
        emit menuRequested(hit.index, event->globalPosition().toPoint());
    else if (event->button() == Qt::LeftButton)
        tabs_.List().SwitchTo(static_cast<std::uint32_t>(hit.index));
}

// A parent owns the bar in Qt's way; the TabSet just points to it, and ~TabBar clears that
// pointer. Without a parent the bar starts with a width of 0.
TabBar* CreateTabBar(TabSet& tabs, QWidget* parent, ControlId id) {
    auto* bar = new TabBar(tabs, parent, id);
    bar->setGeometry(0, 0, parent ? parent->width() : 0, StripHeight);
    bar->setVisible(true);
    tabs.strip = bar;
    tabs.stripFont = CaptionFont();
    return bar;
}

void PaintTabBar(const TabSet& tabs, QPainter& painter, int clientWidth) {
    const StripColours colours =
        ColoursFor(tabs.strip ? tabs.strip->palette() : QGuiApplication::palette());
    painter.fillRect(QRect(0, 0, clientWidth, StripHeight), colours.background);
    painter.setFont(tabs.stripFont.value_or(CaptionFont()));
    painter.setBackgroundMode(Qt::TransparentMode);
    int x = FirstCellX(tabs, clientWidth);
    for (std::uint32_t i = 0; i < tabs.List().Count(); ++i) {
        const ConversationTab& tab = tabs.List().At(i);
        const int left = x;
        // One past the cell's last pixel. Hidden cells end at row 17, so they leave the baseline
        // that the shown cell draws intact, whichever is painted first.
        const int right = x + CellWidth(tabs, i);
        if (tab.isCurrent)
            PaintShownCell(painter, colours, left, right, clientWidth);
        else
            FillCell(painter, colours.hiddenCell, left, right, kHiddenCellBottom);
        const bool closeButton = HasCloseButton(tabs, i);
        PaintCaption(painter, colours, tab, left, closeButton ? right - kCloseWidth : right);
        if (closeButton)
            PaintCloseButton(painter, colours, right, tab.isCurrent);
        x = right + kGap;
    }
}

// Each cell's range reaches one pixel into the next one; the first match wins.
void TabBarTap(TabSet& tabs, int x, int /*y*/) {
    if (!tabs.strip)
        return;
    if (const TabBarHit hit = TabBarHitAt(tabs, x); hit.index >= 0)
        tabs.List().SwitchTo(static_cast<std::uint32_t>(hit.index));
}

// An index out of range or a missing strip gives an empty rectangle. The height is 17 rows for the
// shown cell and 16 for a hidden one.
QRect TabBarCellRect(const TabSet& tabs, int index) {
    if (!tabs.strip || index < 0 || index >= static_cast<int>(tabs.List().Count()))
        return {};
    int left = FirstCellX(tabs, tabs.strip->width());
    for (int i = 0; i < index; ++i)
        left += CellWidth(tabs, static_cast<std::uint32_t>(i)) + kGap;
    const bool shown = tabs.List().At(static_cast<std::uint32_t>(index)).isCurrent;
    return QRect(left, kCellTop, CellWidth(tabs, static_cast<std::uint32_t>(index)),
                 (shown ? kShownCellBottom : kHiddenCellBottom) - kCellTop);
}

TabBarHit TabBarHitAt(const TabSet& tabs, int x) {
    if (!tabs.strip)
        return {};
    int left = FirstCellX(tabs, tabs.strip->width());
    for (std::uint32_t i = 0; i < tabs.List().Count(); ++i) {
        const int width = CellWidth(tabs, i);
        // With the first cell at 2 and 40 wide, x from 2 to 43 hits it, although the next cell is
        // drawn from 43. If that one is 53 wide with a button, the button takes 83 to 95; the gap
        // after it counts for the cell but not for the button.
        if (left <= x && x <= left + width + kGap)
            return {static_cast<int>(i), HasCloseButton(tabs, i) &&
                                             x >= left + width - kCloseWidth && x < left + width};
        left += width + kGap;
    }
    return {};
}

// The strip goes only with the window, and the tabs go with it.
void DestroyTabBar(TabSet& tabs) {
    tabs.stripFont.reset();
    // Cleared before the tabs close, so code that runs during CloseAll finds no strip, and hit
    // tests and cell rectangles come back empty. The widget is not deleted here: its own
    // destructor calls this.
    tabs.strip = nullptr;
    tabs.List().CloseAll();
}

} // namespace orvex
