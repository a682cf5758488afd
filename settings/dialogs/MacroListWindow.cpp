// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/dialogs/MacroListWindow.h"

#include "platform/shell/BackKey.h"
#include "platform/shell/CommandChannel.h"
#include "platform/shell/MenuBuilder.h"
#include "platform/shell/TapAndHold.h"
#include "settings/dialogs/InputLinePaste.h"
#include "settings/dialogs/MacroListDialog.h"
#include "settings/dialogs/SortedList.h"

#include <QLineEdit>
#include <QListWidget>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <functional>

namespace orvex {
namespace {

constexpr PopupRef kContextMenu{MenuId::MacrosContext, 0};
constexpr qsizetype kMaxPastedLength = 254;

// Tells when a label edit ends: by the editor's own keys, or by the view
// when the current item changes under the editor (which the delegate's
// signal does not report).
class LabelEditList : public QListWidget {
public:
    LabelEditList(std::function<void()> editEnded, QWidget* parent)
        : QListWidget(parent), editEnded_(std::move(editEnded)) {}

protected:
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override {
        QListWidget::closeEditor(editor, hint);
        editEnded_();
    }

private:
    std::function<void()> editEnded_;
};

// An emptied label is refused, so the item keeps the text it had.
class LabelEditDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        const auto* line = qobject_cast<QLineEdit*>(editor);
        if (line != nullptr && line->text().isEmpty())
            return;
        QStyledItemDelegate::setModelData(editor, model, index);
    }
};

} // namespace

const std::array<CommandEntry<MacroListWindow>, 7> MacroListWindow::kCommands{{
    {CommandId::PasteToInput, &MacroListWindow::Paste},
    {CommandId::AddMacro, &MacroListWindow::Add},
    {CommandId::EditMacro, &MacroListWindow::Edit},
    {CommandId::DeleteMacro, &MacroListWindow::Delete},
    {CommandId::CloseDialog, &MacroListWindow::Close},
    {CommandId::DialogCancel, &MacroListWindow::Close},
    {CommandId::DialogOk, &MacroListWindow::Ok},
}};

MacroListWindow::MacroListWindow(MacroListDialog& owner, DeviceKind kind, SoftKeyBarId bar,
                                 QWidget* parent)
    : HandheldDialog(kind, tr("Macros List"), parent), owner_(owner) {
    owner_.editingLabel = false;
    if (!SetUpShell(bar))
        return;
    if (TakeOverBackKey(this, kind)) {
        connect(CommandChannel::Of(this), &CommandChannel::backKey, this,
                [this] { PassBackKeyOn(this); });
    }
    SetUpList();
}

void MacroListWindow::SetUpList() {
    list_ = new LabelEditList([this] { owner_.editingLabel = false; }, this);
    KeepSorted(list_);
    SetControlId(list_, ControlId::MacrosList);
    list_->setAccessibleName(windowTitle());
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setItemDelegate(new LabelEditDelegate(list_));
    if (Kind() != DeviceKind::Smartphone) {
        TapAndHold::Watch(list_->viewport(), [this](int gesture, QPoint point) {
            if (gesture == kTapAndHoldGesture)
                ShowContextMenu(point);
        });
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list_);

    for (const QString& text : owner_.macros)
        AddItem(text);
    if (list_->count() > 0)
        list_->setCurrentRow(0);
    list_->setFocus();
}

QListWidgetItem* MacroListWindow::AddItem(const QString& text) {
    QListWidgetItem* item = AddSortedItem(list_, text);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    return item;
}

void MacroListWindow::ShowContextMenu(QPoint point) {
    if (QListWidgetItem* item = list_->itemAt(point))
        list_->setCurrentItem(item);
    QMenu* menu = BuildPopupMenu(kContextMenu, this).release();
    if (menu == nullptr)
        return;
    connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    menu->popup(list_->viewport()->mapToGlobal(point));
}

void MacroListWindow::HandleCommand(CommandId command) {
    RunCommand(kCommands, *this, command);
}

void MacroListWindow::Paste() {
    QListWidgetItem* item = list_ ? SelectedItem(list_) : nullptr;
    if (item == nullptr)
        return;
    PasteIntoInputLine(owner_.inputLine_, item->text().left(kMaxPastedLength));
    Close();
}

void MacroListWindow::Add() {
    if (list_ == nullptr)
        return;
    list_->setFocus();
    QListWidgetItem* item = AddItem(tr("default"));
    list_->setCurrentItem(item);
    list_->editItem(item);
}

void MacroListWindow::Edit() {
    QListWidgetItem* item = list_ ? SelectedItem(list_) : nullptr;
    if (item == nullptr)
        return;
    list_->setFocus();
    owner_.editingLabel = true;
    list_->editItem(item);
}

// An edit can only be of the selected item, so deleting it ends the edit;
// the view drops the editor without closing it.
void MacroListWindow::Delete() {
    QListWidgetItem* item = list_ ? SelectedItem(list_) : nullptr;
    if (item == nullptr)
        return;
    delete item;
    owner_.editingLabel = false;
}

// Done in the middle of an Edit would close the dialog under the user's
// typing; the label edit of Add does not guard it.
void MacroListWindow::Ok() {
    if (owner_.editingLabel)
        return;
    QMetaObject::invokeMethod(
        this, [this] { HandleCommand(CommandId::DialogCancel); }, Qt::QueuedConnection);
}

// Without a filled list, saving would replace the stored macros with none.
void MacroListWindow::Close() {
    if (list_ != nullptr)
        owner_.SaveMacros(*list_);
    EndDialog();
}

} // namespace orvex
