// Every numbered command of the main window: one table, one dispatcher.
#include "shell/ClientWindow.h"

#include "conversation/ChatView.h"
#include "platform/html/HtmlView.h"
#include "resources/Menus.h"
#include "settings/dialogs/AboutDialog.h"
#include "settings/dialogs/TrafficCounterDialog.h"
#include "shell/DisplayMetrics.h"
#include "shell/input/InputLine.h"

#include <QLineEdit>

namespace orvex {

namespace {
constexpr int kAcceleratorTable = 102;
} // namespace

struct CommandTable {
    struct Row {
        int number;
        void (*run)(ClientWindow& window);
    };

    static void ScrollView(ClientWindow& window, HtmlView::ScrollDirection direction) {
        if (HtmlView* view = window.tabs.CurrentTabView())
            view->ScrollOneLine(direction);
    }

    static void ToggleAutoScroll(ClientWindow& window) {
        window.autoScroll = !window.autoScroll;
        window.tabs.RefreshMenuState();
    }

    // The commands of the input line itself (caret keys, Enter, the text
    // command inserts, Last Messages, the edit commands) are the input
    // line's own table; the dispatcher hands it every number not listed here.
    static constexpr Row kRows[] = {
        {40002, [](ClientWindow& w) { w.QuitSequence(); }},
        {40006, [](ClientWindow& w) { ScrollView(w, HtmlView::ScrollDirection::Up); }},
        {40007, [](ClientWindow& w) { ScrollView(w, HtmlView::ScrollDirection::Down); }},
        {kSwitchToTabCommands[0], [](ClientWindow& w) { w.tabs.SwitchToTab(0); }},
        {kSwitchToTabCommands[1], [](ClientWindow& w) { w.tabs.SwitchToTab(1); }},
        {kSwitchToTabCommands[2], [](ClientWindow& w) { w.tabs.SwitchToTab(2); }},
        {kSwitchToTabCommands[3], [](ClientWindow& w) { w.tabs.SwitchToTab(3); }},
        {kSwitchToTabCommands[4], [](ClientWindow& w) { w.tabs.SwitchToTab(4); }},
        {40019, [](ClientWindow& w) { w.PreferencesSequence(); }},
        {40020, [](ClientWindow& w) { w.ConnectCommand(); }},
        {40021, [](ClientWindow& w) { w.DisconnectSequence(); }},
        {40025, [](ClientWindow& w) { w.CloseTabSequence(); }},
        {40031, [](ClientWindow& w) { w.UsersListCommand(); }},
        {40059, [](ClientWindow& w) { w.tabs.ClearCurrentTab(); }},
        {40064, [](ClientWindow& w) { ToggleAutoScroll(w); }},
        {40066, [](ClientWindow& w) { AboutDialog(DeviceKindNow(), &w).exec(); }},
        {40067, [](ClientWindow& w) { w.SelectMacrosCommand(); }},
        {40093, [](ClientWindow& w) { w.AddToMacrosCommand(); }},
        {40099, [](ClientWindow& w) { TrafficCounterDialog(DeviceKindNow(), &w).exec(); }},
        {40114, [](ClientWindow& w) { w.QuickHelpSequence(); }},
        {40124, [](ClientWindow& w) { CopySelection(w.tabs.CurrentTabView()); }},
        {40125,
         [](ClientWindow& w) { CopySelectionToInput(w.tabs.CurrentTabView(), w.inputLine); }},
        {40126, [](ClientWindow& w) { SelectAllText(w.tabs.CurrentTabView()); }},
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
    RunInputLineCommand(*this, number);
}

bool ClientWindow::TranslateAccelerator(int key) {
    // A key that a command sends on (the caret keys to the input line)
    // reaches its control instead of being translated again.
    if (translatingKey_)
        return false;
    for (const Accelerator& accelerator : AcceleratorTable(kAcceleratorTable)) {
        if (accelerator.key == key) {
            translatingKey_ = true;
            RunCommand(accelerator.command);
            translatingKey_ = false;
            return true;
        }
    }
    return false;
}

} // namespace orvex
