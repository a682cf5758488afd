// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversation/views/TabBarAccessible.h"

#include "conversation/TabList.h"
#include "conversation/views/TabBar.h"
#include "conversation/views/TabSet.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>

#include <vector>

namespace orvex {
namespace {

// Presents the strip to assistive tools as a tab list with one child per tab, whose description is
// the text built here from the tab's marks. TabBarFactory makes the TabBarAccessible for a bar
// when Qt asks for one, and that makes a TabItemAccessible when a child is first requested. Names,
// states and positions are read from the TabSet at the time of the call. The Announce functions
// report changes through SendEvent; when tabs come or go the cells must be dropped first, because
// they know their tab by index.
QString MarksInWords(const ConversationTab& tab) {
    QStringList words;
    if (tab.hasHighlight)
        words << QCoreApplication::translate("TabBar", "a message names you");
    else if (tab.hasUnread)
        words << QCoreApplication::translate("TabBar", "unread messages");
    if (tab.wasKicked)
        words << QCoreApplication::translate("TabBar", "you were kicked");
    if (tab.leftBehind)
        words << QCoreApplication::translate("TabBar", "left behind on another server");
    return words.join(QStringLiteral(", "));
}

// One cell of the strip. It holds its index; the strip's interface drops
// every cell when the tabs are opened or closed, so an index never names
// another tab.
class TabItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TabItemAccessible(TabBar* bar, int index) : bar_(bar), index_(index) {}

    // A cell can outlast its bar, or its index can fall beyond a shorter list, so the methods that
    // read the tab check this first.
    bool isValid() const override {
        return bar_ && index_ < static_cast<int>(bar_->Tabs().List().Count());
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return bar_ ? bar_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(bar_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override {
        if (!isValid())
            return {};
        if (kind == QAccessible::Name)
            return Tab().name;
        // The marks go in the description, so the name stays the same as they change and
        // AnnounceTabMarks can report just that part.
        if (kind == QAccessible::Description)
            return MarksInWords(Tab());
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect cell = TabBarCellRect(bar_->Tabs(), index_);
        return QRect(bar_->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.selectable = true;
        state.selected = Tab().isCurrent;
        state.focusable = true;
        // The keyboard focus sits on the strip widget, so the shown tab counts as focused while
        // the strip has it.
        state.focused = Tab().isCurrent && bar_->hasFocus();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast matters: the result is a void pointer, and with two base classes a plain `this`
        // would point at the wrong one.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && isValid())
            bar_->Tabs().List().SwitchTo(static_cast<std::uint32_t>(index_));
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    int Index() const { return index_; }

private:
    const ConversationTab& Tab() const {
        return bar_->Tabs().List().At(static_cast<std::uint32_t>(index_));
    }

    QPointer<TabBar> bar_;
    int index_;
};

class TabBarAccessible final : public QAccessibleWidget {
public:
    explicit TabBarAccessible(TabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}
    // Frees the registered cells, which Qt's cache would otherwise keep. DropCells works from the
    // ids alone and does not need the widget.
    ~TabBarAccessible() override { DropCells(); }

    int childCount() const override { return static_cast<int>(Bar()->Tabs().List().Count()); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        // An id of 0 marks a cell not made yet: asking for child 2 first gives 0, 0 and an id.
        // Registering hands the object to Qt's cache, and later calls return the same one until
        // DropCells.
        if (cells_.size() <= static_cast<std::size_t>(index))
            cells_.resize(static_cast<std::size_t>(index) + 1, 0);
        QAccessible::Id& id = cells_[static_cast<std::size_t>(index)];
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(new TabItemAccessible(Bar(), index));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // The role and the parent show that the child is one of this strip's cells before the cast
        // below relies on it.
        if (child == nullptr || child->role() != QAccessible::PageTab ||
            child->parent() != static_cast<const QAccessibleInterface*>(this))
            return -1;
        return static_cast<const TabItemAccessible*>(child)->Index();
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = Bar()->mapFromGlobal(QPoint(x, y));
        if (!Bar()->rect().contains(at))
            return nullptr;
        // A miss gives index -1, for which child() returns null.
        return child(TabBarHitAt(Bar()->Tabs(), at.x()).index);
    }

    // Deletes the cells, so a pointer got from child() earlier is dead afterwards.
    void DropCells() {
        for (QAccessible::Id id : cells_) {
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
        }
        cells_.clear();
    }

private:
    TabBar* Bar() const { return static_cast<TabBar*>(widget()); }

    mutable std::vector<QAccessible::Id> cells_;
};

QAccessibleInterface* TabBarFactory(const QString&, QObject* object) {
    if (auto* bar = qobject_cast<TabBar*>(object))
        return new TabBarAccessible(bar);
    return nullptr;
}

void SendEvent(TabBar* bar, QAccessible::Event type, int child) {
    if (!QAccessible::isActive() || bar == nullptr)
        return;
    QAccessibleEvent event(bar, type);
    // A child of -1 means the strip itself.
    event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

} // namespace

void InstallTabBarAccessibility() {
    // The static makes the factory go in once, however many bars are created.
    static const bool installed = [] {
        QAccessible::installFactory(TabBarFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void AnnounceTabsChanged(TabBar* bar) {
    if (bar == nullptr)
        return;
    // The cast relies on TabBarFactory having made the interface. The cells go before the event,
    // or a tool answering it would get old ones: with one of three tabs closed, the cell for index
    // 2 would have no tab.
    if (auto* strip = static_cast<TabBarAccessible*>(QAccessible::queryAccessibleInterface(bar)))
        strip->DropCells();
    SendEvent(bar, QAccessible::ObjectReorder, -1);
}

void AnnounceShownTab(TabBar* bar, int index) {
    SendEvent(bar, QAccessible::Selection, index);
}

void AnnounceTabMarks(TabBar* bar, int index) {
    SendEvent(bar, QAccessible::DescriptionChanged, index);
}

} // namespace orvex
