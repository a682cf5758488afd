// Every numbered command of the main window: one table, one dispatcher.
#include "shell/ClientWindow.h"

#include "conversation/ChatView.h"
#include "platform/html/HtmlView.h"
#include "resources/Menus.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <span>

namespace orvex {

namespace {
constexpr int kAcceleratorTable = 102;
} // namespace

struct CommandTable {
    struct Row {
        int number;
        void (*run)(ClientWindow& window);
    };

    static void InsertText(ClientWindow& window, const char* text) {
        // Replaces the selection, and undo takes it back.
        window.inputLine->insert(QString::fromLatin1(text));
    }

    static void RecallHistory(ClientWindow& window, qsizetype entry) {
        if (entry < window.history.size())
            window.inputLine->setText(window.history[entry]);
    }

    static void ScrollView(ClientWindow& window, HtmlView::ScrollDirection direction) {
        if (HtmlView* view = window.tabs.CurrentTabView())
            view->ScrollOneLine(direction);
    }

    static void MoveCaretOrTab(ClientWindow& window, int key) {
        if (!window.inputLine->text().isEmpty())
            window.SendKeyTo(window.inputLine, key);
        else if (key == Qt::Key_Left)
            window.tabs.PreviousTab();
        else
            window.tabs.NextTab();
    }

    static void DeleteSelection(ClientWindow& window) {
        if (window.inputLine->hasSelectedText())
            window.inputLine->insert(QString());
    }

    static void ToggleAutoScroll(ClientWindow& window) {
        window.autoScroll = !window.autoScroll;
        window.tabs.RefreshMenuState();
    }

    // The "Last Messages" items, top to bottom, stand for history entries
    // 9 down to 0, so the newest line is on top.
    static constexpr Row kRows[] = {
        {40002, [](ClientWindow& w) { w.QuitSequence(); }},
        {40006, [](ClientWindow& w) { ScrollView(w, HtmlView::ScrollDirection::Up); }},
        {40007, [](ClientWindow& w) { ScrollView(w, HtmlView::ScrollDirection::Down); }},
        {40008, [](ClientWindow& w) { MoveCaretOrTab(w, Qt::Key_Left); }},
        {40009, [](ClientWindow& w) { MoveCaretOrTab(w, Qt::Key_Right); }},
        {40011, [](ClientWindow& w) { w.tabs.SwitchToTab(0); }},
        {40018, [](ClientWindow& w) { w.tabs.SwitchToTab(1); }},
        {40012, [](ClientWindow& w) { w.tabs.SwitchToTab(2); }},
        {40013, [](ClientWindow& w) { w.tabs.SwitchToTab(3); }},
        {40014, [](ClientWindow& w) { w.tabs.SwitchToTab(4); }},
        {40015, [](ClientWindow& w) { InsertText(w, "/join "); }},
        {40016, [](ClientWindow& w) { InsertText(w, "/me "); }},
        {40017, [](ClientWindow& w) { InsertText(w, "/mode "); }},
        {40027, [](ClientWindow& w) { InsertText(w, "/part "); }},
        {40029, [](ClientWindow& w) { InsertText(w, "/notice "); }},
        {40060, [](ClientWindow& w) { InsertText(w, "/nick "); }},
        {40062, [](ClientWindow& w) { InsertText(w, "/topic "); }},
        {40063, [](ClientWindow& w) { InsertText(w, "/query "); }},
        {40065, [](ClientWindow& w) { InsertText(w, "/away "); }},
        {40020, [](ClientWindow& w) { w.ConnectCommand(); }},
        {40021, [](ClientWindow& w) { w.DisconnectSequence(); }},
        {40025, [](ClientWindow& w) { w.CloseTabSequence(); }},
        {40059, [](ClientWindow& w) { w.tabs.ClearCurrentTab(); }},
        {40064, [](ClientWindow& w) { ToggleAutoScroll(w); }},
        {40101, [](ClientWindow& w) { RecallHistory(w, 9); }},
        {40102, [](ClientWindow& w) { RecallHistory(w, 8); }},
        {40103, [](ClientWindow& w) { RecallHistory(w, 7); }},
        {40104, [](ClientWindow& w) { RecallHistory(w, 6); }},
        {40110, [](ClientWindow& w) { RecallHistory(w, 5); }},
        {40105, [](ClientWindow& w) { RecallHistory(w, 4); }},
        {40111, [](ClientWindow& w) { RecallHistory(w, 3); }},
        {40106, [](ClientWindow& w) { RecallHistory(w, 2); }},
        {40112, [](ClientWindow& w) { RecallHistory(w, 1); }},
        {40107, [](ClientWindow& w) { RecallHistory(w, 0); }},
        {40114, [](ClientWindow& w) { w.QuickHelpSequence(); }},
        {40124, [](ClientWindow& w) { CopySelection(w.tabs.CurrentTabView()); }},
        {40125,
         [](ClientWindow& w) { CopySelectionToInput(w.tabs.CurrentTabView(), w.inputLine); }},
        {40126, [](ClientWindow& w) { SelectAllText(w.tabs.CurrentTabView()); }},
        {40130, [](ClientWindow& w) { DeleteSelection(w); }},
        {40131, [](ClientWindow& w) { w.inputLine->selectAll(); }},
        {57634, [](ClientWindow& w) { w.inputLine->copy(); }},
        {57635, [](ClientWindow& w) { w.inputLine->cut(); }},
        {57637, [](ClientWindow& w) { w.inputLine->paste(); }},
        {57643, [](ClientWindow& w) { w.inputLine->undo(); }},
    };
};

void ClientWindow::RunCommand(int number) {
    if (destroyed_ || inputLine == nullptr)
        return;
    for (const CommandTable::Row& row : CommandTable::kRows) {
        if (row.number == number) {
            row.run(*this);
            return;
        }
    }
}

bool ClientWindow::TranslateAccelerator(int key) {
    if (sendingOwnKey_)
        return false;
    for (const Accelerator& accelerator : AcceleratorTable(kAcceleratorTable)) {
        if (accelerator.key == key) {
            RunCommand(accelerator.command);
            return true;
        }
    }
    return false;
}

// The key reaches the control as if typed; the accelerators let it pass.
void ClientWindow::SendKeyTo(QWidget* target, int key) {
    sendingOwnKey_ = true;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
    sendingOwnKey_ = false;
}

} // namespace orvex
