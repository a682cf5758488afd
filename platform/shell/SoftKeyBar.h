// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "resources/CommandId.h"
#include "resources/SoftKeyBarId.h"

#include <QWidget>

#include <vector>

class QAction;
class QKeyEvent;
class QMenu;
class QPushButton;

namespace orvex {

// The two soft keys at the bottom of a window. Each key either sends its
// command or opens a pop-up of the menu with the bar's own number; F1 and
// F2 press the left and right key. A key's command reaches the owner
// through its CommandChannel; the pop-ups show the owner's CommandActions.
class SoftKeyBar : public QWidget {
    Q_OBJECT
public:
    // Creates bar `id` under `owner` (a window). Null when the owner is
    // null, the bar does not exist, one of its pop-ups is missing, or the
    // owner already has a bar.
    static SoftKeyBar* Create(QWidget* owner, SoftKeyBarId id);

    // The bar of `window`; null when it has none.
    static SoftKeyBar* Of(const QWidget* window);

    ~SoftKeyBar() override;

    SoftKeyBarId BarId() const { return barId_; }
    int KeyCount() const;
    QPushButton* KeyButton(int index) const;

    // The pop-up that key `index` opens; null for a command key.
    QMenu* KeyMenu(int index) const;

    // The action of `command` in any of the bar's pop-ups, for graying,
    // checking and renaming; null when none has it.
    QAction* FindAction(CommandId command) const;

    // What a tap on key `index` or its function key does; a hidden or
    // missing key does nothing.
    void PressKey(int index);

private:
    struct Key;

    SoftKeyBar(QWidget* owner, SoftKeyBarId id);
    bool AddKeys();
    bool HandleKey(const QKeyEvent* event);
    void OpenMenu(const Key& key);

    SoftKeyBarId barId_;
    std::vector<Key> keys_;
};

} // namespace orvex
