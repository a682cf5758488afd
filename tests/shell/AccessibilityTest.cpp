// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a screen reader sees it through Qt's accessibility
// interfaces, offscreen.
#include "conversation/views/TabBar.h"
#include "irc/MemberList.h"
#include "settings/dialogs/MacroListDialog.h"
#include "settings/dialogs/SendLinesDialog.h"
#include "settings/dialogs/TrustCertificateDialog.h"
#include "settings/dialogs/UsersListDialog.h"
#include "settings/preferences/PreferencesDialog.h"
#include "shell/DesktopFrame.h"
#include "shell/NickListView.h"
#include "tests/shell/WindowFixture.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QListWidget>

#include <memory>
#include <set>
#include <vector>

namespace orvex::test {
namespace {

// Roles that a user can operate or choose from, and which must therefore have a spoken name.
// Tree() flattens the accessibility interfaces below a widget into a list, and
// ExpectEveryControlNamed() checks the entries whose role is in this set; labels, panes and other
// roles pass unchecked. The layout and dialog tests run that check over each window they build,
// while the tab strip and nick list tests compare exact names, states and descriptions. A new kind
// of control is covered only once its role is listed here.
const std::set<QAccessible::Role> kInteractive{
    QAccessible::PushButton, QAccessible::CheckBox,     QAccessible::RadioButton,
    QAccessible::ComboBox,   QAccessible::EditableText, QAccessible::List,
    QAccessible::ListItem,   QAccessible::PageTabList,  QAccessible::PageTab,
    QAccessible::SpinBox,    QAccessible::ButtonMenu,   QAccessible::ButtonDropDown,
    QAccessible::Link,       QAccessible::MenuBar,      QAccessible::Table,
};

struct Seen {
    // Says where the node sits in the tree, and serves only to identify it in a failure message.
    QString path;
    QAccessible::Role role;
    QString name;
};

// Appends the nodes below this one depth first, a parent before its children. The node passed in
// is not recorded itself.
void Walk(QAccessibleInterface* node, const QString& path, std::vector<Seen>& seen) {
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        // Skipping an invisible node also skips everything below it, so hidden controls need no
        // name, and a window that was never shown would yield nothing.
        if (child == nullptr || !child->isValid() || child->state().invisible)
            continue;
        const QObject* object = child->object();
        // Each step adds the role in hex, the class and object name, and the spoken name: a
        // QPushButton named "ok" that reads OK adds "/2b:QPushButton#ok:OK". A node without a
        // QObject behind it leaves the middle part empty, as in "/25::bob" for a tab.
        const QString where = path + u'/' + QString::number(child->role(), 16) + u':' +
                              (object ? QString::fromLatin1(object->metaObject()->className()) +
                                            u'#' + object->objectName()
                                      : QString()) +
                              u':' + child->text(QAccessible::Name);
        seen.push_back({where, child->role(), child->text(QAccessible::Name)});
        Walk(child, where, seen);
    }
}

std::vector<Seen> Tree(QWidget* root) {
    std::vector<Seen> seen;
    Walk(QAccessible::queryAccessibleInterface(root), QString(), seen);
    return seen;
}

// The minimum count keeps the check from passing on an empty tree, where no unnamed control could
// turn up. Each name uses EXPECT, so one run reports all the unnamed controls together.
void ExpectEveryControlNamed(QWidget* root, int atLeast = 4) {
    int controls = 0;
    for (const Seen& node : Tree(root)) {
        if (!kInteractive.contains(node.role))
            continue;
        ++controls;
        // A name made only of spaces counts as missing.
        EXPECT_FALSE(node.name.trimmed().isEmpty()) << "no name: " << node.path.toStdString();
    }
    EXPECT_GE(controls, atLeast);
}

class AccessibilityTest : public WindowFixture {
protected:
    // Gives nullptr when the window has no TabBar, so callers assert before using it. Qt owns the
    // interface, and it must not be deleted here.
    QAccessibleInterface* Strip() {
        auto* bar = window->findChild<TabBar*>();
        return bar ? QAccessible::queryAccessibleInterface(bar) : nullptr;
    }
};

TEST_F(AccessibilityTest, EveryControlOfEachLayoutHasAName) {
    for (DeviceKind kind :
         {DeviceKind::Desktop, DeviceKind::PocketPC, DeviceKind::Smartphone, DeviceKind::Mobile}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // The previous layout's window is destroyed before the next is built, so two never exist
        // at once.
        window.reset();
        Build(kind);
        window->Session().Tabs().Open("#orvex");
        QCoreApplication::processEvents();
        ExpectEveryControlNamed(window.get());
    }
}

TEST_F(AccessibilityTest, EveryControlOfEachDialogHasAName) {
    // The line edit and the macro dialog are declared outside the loop so that they outlive the
    // dialogs made from them in each round.
    QLineEdit inputLine;
    MacroListDialog macros;
    // One macro gives the list an item, so that the item's name is checked too.
    macros.AddMacro(QStringLiteral("hello all"));
    const UntrustedCertificate certificate{
        QStringLiteral("irc.example.org"), {QStringLiteral("expired")}, "ab", "cd"};
    for (DeviceKind kind : {DeviceKind::Desktop, DeviceKind::Smartphone}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // Declared before the vector, and so destroyed after the dialogs that were given it.
        ClientSettings settings;
        std::vector<std::unique_ptr<QWidget>> dialogs;
        dialogs.push_back(std::make_unique<PreferencesDialog>(settings, kind));
        dialogs.push_back(
            std::make_unique<UsersListDialog>(QStringList{"alice"}, &inputLine, kind, nullptr));
        dialogs.push_back(std::make_unique<SendLinesDialog>(12, "#c", kind, nullptr));
        dialogs.push_back(std::make_unique<TrustCertificateDialog>(certificate, kind, nullptr));
        HandheldDialog* shown = macros.Open(nullptr, kind);
        // The vector takes ownership on the next line. With this attribute left on, closing the
        // dialog would delete it a second time.
        shown->setAttribute(Qt::WA_DeleteOnClose, false);
        dialogs.emplace_back(shown);
        for (const std::unique_ptr<QWidget>& dialog : dialogs) {
            SCOPED_TRACE(dialog->windowTitle().toStdString());
            dialog->show();
            // The tree walk leaves out invisible widgets, hence the show() above. The minimum
            // drops from 4 to 1 because a small dialog may have few controls.
            ExpectEveryControlNamed(dialog.get(), 1);
        }
    }
}

TEST_F(AccessibilityTest, TheStripShowsEachTabWithItsStateAndAPressShowsIt) {
    Build(DeviceKind::Desktop);
    TabList& tabs = window->Session().Tabs();
    tabs.Open("#orvex");
    tabs.Open("bob");
    // With System current, the two opened tabs are in the background and can hold their marks.
    // System is at index 0, "#orvex" at 1 and "bob" at 2.
    tabs.SwitchTo(0);
    tabs.MarkUnread(1);
    tabs.MarkHighlighted("bob");
    QAccessibleInterface* strip = Strip();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->role(), QAccessible::PageTabList);
    EXPECT_EQ(strip->text(QAccessible::Name), "Tabs");
    ASSERT_EQ(strip->childCount(), 3);
    const struct {
        const char* name;
        bool selected;
        const char* description;
    } cells[] = {{"System", true, ""},
                 {"#orvex", false, "unread messages"},
                 {"bob", false, "a message names you"}};
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* cell = strip->child(i);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->role(), QAccessible::PageTab);
        EXPECT_EQ(cell->text(QAccessible::Name), cells[i].name);
        EXPECT_EQ(cell->state().selected, cells[i].selected) << cells[i].name;
        EXPECT_EQ(cell->text(QAccessible::Description), cells[i].description);
        // Index, parent and position must all lead back to the same cell, since a screen reader
        // may arrive by any of these ways. The centre of the cell's own rectangle is used as the
        // point to look up.
        EXPECT_EQ(strip->indexOfChild(cell), i);
        EXPECT_EQ(cell->parent(), strip);
        EXPECT_EQ(strip->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
    }
    QAccessibleInterface* bob = strip->child(2);
    ASSERT_NE(bob->actionInterface(), nullptr);
    // Presses the tab through the accessibility action, as a screen reader would, without a mouse
    // event. It must switch the current tab and clear the mark on it.
    bob->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(tabs.CurrentName(), "bob");
    EXPECT_TRUE(strip->child(2)->state().selected);
    EXPECT_EQ(strip->child(2)->text(QAccessible::Description), "") << "seen now";

    // A closed tab takes its cell along; none names the tab after it.
    tabs.Close("#orvex");
    // System stays at 0 and "bob" moves from 2 to 1, so child(1) must now answer for "bob" and not
    // for the closed tab.
    ASSERT_EQ(strip->childCount(), 2);
    EXPECT_EQ(strip->child(1)->text(QAccessible::Name), "bob");
}

TEST_F(AccessibilityTest, TheNickListSaysEachStatusInWords) {
    Build(DeviceKind::Desktop);
    window->Session().Tabs().Open("#orvex");
    window->Members().Add("alice", "#orvex");
    window->Members().SetPrefix("alice", "#orvex", '@', true);
    window->Members().Add("bob", "#orvex");
    window->Members().Add("carol", "#orvex");
    window->Members().SetPrefix("carol", "#orvex", '+', true);
    window->Session().Tabs().Activate("#orvex");
    NickListView* list = window->Desktop()->NickList();
    // The rows arrive through the event loop, so the test waits until all three are there before
    // reading them.
    ASSERT_TRUE(ProcessEventsUntil([&] { return list->count() == 3; }));
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(list);
    EXPECT_EQ(view->text(QAccessible::Name), "Nicks");
    QStringList spoken;
    for (int row = 0; row < list->count(); ++row)
        spoken << list->item(row)->data(Qt::AccessibleTextRole).toString();
    // The '@' prefix is spoken as "operator", '+' as "voiced", and a plain nick has no word before
    // it. The order is by status: carol was added after bob but comes before him.
    EXPECT_EQ(spoken, (QStringList{"operator alice", "voiced carol", "bob"}));
}

} // namespace
} // namespace orvex::test
