// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/SoftKeyBar.h"

#include "platform/shell/CommandChannel.h"
#include "platform/shell/EdgeStrip.h"
#include "platform/shell/MenuBuilder.h"
#include "platform/shell/WindowKeyHook.h"
#include "resources/Menus.h"
#include "resources/TextId.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>

namespace orvex {

// Builds a row of buttons from a soft-key bar resource and brings clicks and function keys
// together in PressKey, which opens the key's pop-up or sends its command through the owner's
// CommandChannel. Create lets AddKeys fill keys_ in resource order, and only a complete bar gets
// its key hook and is docked at the bottom edge. A key's position in keys_ ties its button, menu
// and function key together.
struct SoftKeyBar::Key {
    SoftKeyButton resource;
    QPushButton* button;
    QMenu* menu; // owned by the bar
};

SoftKeyBar::SoftKeyBar(QWidget* owner, SoftKeyBarId id) : QWidget(owner), barId_(id) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
}

// Defaulted here, where Key is a complete type, because destroying keys_ needs its definition.
SoftKeyBar::~SoftKeyBar() = default;

SoftKeyBar* SoftKeyBar::Create(QWidget* owner, SoftKeyBarId id) {
    if (owner == nullptr || SoftKeyBarButtons(id).empty() || Of(owner) != nullptr)
        return nullptr;
    // Held by a unique_ptr until every key is made, so that a missing pop-up deletes the
    // half-built bar along with its buttons and menus and leaves the owner without one.
    auto bar = std::unique_ptr<SoftKeyBar>(new SoftKeyBar(owner, id));
    if (!bar->AddKeys())
        return nullptr;
    SoftKeyBar* created = bar.release();
    new WindowKeyHook(
        owner, [created](QKeyEvent* event) { return created->HandleKey(event); }, created);
    DockAtEdge(owner, created, Edge::Bottom);
    return created;
}

SoftKeyBar* SoftKeyBar::Of(const QWidget* window) {
    if (window == nullptr)
        return nullptr;
    // Looks at direct children only, so the bar of a dialog parented to this window is not taken
    // for the window's own.
    return window->findChild<SoftKeyBar*>(QString(), Qt::FindDirectChildrenOnly);
}

bool SoftKeyBar::AddKeys() {
    for (const SoftKeyButton& resource : SoftKeyBarButtons(barId_)) {
        Key key{resource, new QPushButton(LoadText(resource.caption), this), nullptr};
        if (resource.popup) {
            key.menu = BuildPopupMenu(*resource.popup, this).release();
            if (key.menu == nullptr)
                return false;
        }
        key.button->setFocusPolicy(Qt::NoFocus);
        key.button->setVisible(!resource.hidden);
        layout()->addWidget(key.button);
        // Read before push_back, so it equals the position this key is about to take: 0 for the
        // first, 1 for the second. Hidden keys are counted too, which keeps the numbering in step
        // with the resource.
        const int index = KeyCount();
        connect(key.button, &QPushButton::clicked, this, [this, index] { PressKey(index); });
        keys_.push_back(std::move(key));
    }
    return true;
}

int SoftKeyBar::KeyCount() const {
    return static_cast<int>(keys_.size());
}

QPushButton* SoftKeyBar::KeyButton(int index) const {
    if (index < 0 || index >= KeyCount())
        return nullptr;
    return keys_[static_cast<std::size_t>(index)].button;
}

QMenu* SoftKeyBar::KeyMenu(int index) const {
    if (index < 0 || index >= KeyCount())
        return nullptr;
    return keys_[static_cast<std::size_t>(index)].menu;
}

QAction* SoftKeyBar::FindAction(CommandId command) const {
    for (const Key& key : keys_) {
        if (QAction* action = FindCommandAction(key.menu, command))
            return action;
    }
    return nullptr;
}

void SoftKeyBar::PressKey(int index) {
    if (index < 0 || index >= KeyCount())
        return;
    const Key& key = keys_[static_cast<std::size_t>(index)];
    // A hidden button cannot be tapped, but its function key still leads here.
    if (key.resource.hidden)
        return;
    if (key.menu != nullptr)
        OpenMenu(key);
    else
        CommandChannel::Of(parentWidget())->Send(key.resource.command);
}

void SoftKeyBar::OpenMenu(const Key& key) {
    // Opens upwards from the key, as the bar sits at the bottom edge.
    const QPoint top = key.button->mapToGlobal(QPoint(0, 0));
    // The size hint stands in for the height, as a menu not yet shown has no final size. With the
    // key's top at y 600 and a hint 200 high, the menu opens at y 400.
    key.menu->popup(top - QPoint(0, key.menu->sizeHint().height()));
}

bool SoftKeyBar::HandleKey(const QKeyEvent* event) {
    const int index = event->key() == Qt::Key_F1 ? 0 : event->key() == Qt::Key_F2 ? 1 : -1;
    if (index < 0 || event->modifiers() != Qt::NoModifier)
        return false;
    // Only the first press acts, so holding the key down does not repeat the command. Repeats and
    // releases still return true and count as handled.
    if (event->type() == QEvent::KeyPress && !event->isAutoRepeat())
        PressKey(index);
    return true;
}

} // namespace orvex
