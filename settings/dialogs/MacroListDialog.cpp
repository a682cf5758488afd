// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/dialogs/MacroListDialog.h"

#include "platform/store/RegistryKey.h"
#include "settings/dialogs/MacroListWindow.h"
#include "settings/dialogs/MacroValue.h"

#include <QLineEdit>
#include <QListWidget>

#include <array>

namespace orvex {
namespace {

// Keeps the macro list in memory between showings and moves it to and from one multi-string store
// value. CreateWindow makes the window that Exec and Open share; the window fills itself from the
// list and calls SaveMacros as it closes. Exec deletes its window itself, while Open leaves that
// to Qt.
const QString kMacrosValue = QStringLiteral("macros");

} // namespace

MacroListDialog::MacroListDialog() {
    LoadMacros();
}

// The window holds a reference to this object, so it must go first; if it is already gone, the
// pointer is null and the delete does nothing.
MacroListDialog::~MacroListDialog() {
    delete window_.data();
}

void MacroListDialog::LoadMacros() {
    std::array<char16_t, kMacroValueCapacity> buffer{};
    RegistryKey key;
    const qsizetype length = key.ReadMultiString(kMacrosValue, buffer.data(), buffer.size());
    macros.append(MacroTexts(buffer.data(), length));
}

void MacroListDialog::AddMacro(const QString& text) {
    if (!text.isEmpty())
        macros.append(text);
}

void MacroListDialog::SetInputLine(QLineEdit* inputLine) {
    inputLine_ = inputLine;
}

bool MacroListDialog::SaveMacros(const QListWidget& list) {
    QStringList items;
    for (int row = 0; row < list.count(); ++row)
        items.append(list.item(row)->text());
    const PackedMacros packed = PackMacros(items);
    // Memory takes the list as PackMacros returns it, before the write, so a refused commit still
    // leaves the edited macros in use for this run.
    macros = packed.texts;
    RegistryKey key;
    key.WriteMultiString(kMacrosValue, packed.value.data(),
                         static_cast<qsizetype>(packed.value.size()));
    return key.Commit();
}

HandheldDialog* MacroListDialog::CreateWindow(QWidget* parent, DeviceKind kind,
                                              const DialogResource& layout) {
    // A window already on screen is returned as it is, and the new parent, kind and layout are
    // ignored.
    if (HandheldDialog* shown = Window())
        return shown;
    // An ended window may linger until its deletion comes round; it still
    // refers to this object, so it goes now.
    delete window_.data();
    window_ = new MacroListWindow(*this, kind, SoftKeyBarFor(layout, kind), parent);
    return window_;
}

int MacroListDialog::Exec(QWidget* parent, DeviceKind kind, const DialogResource& layout) {
    // The guarded pointer turns null if the window is destroyed while its loop runs, which keeps
    // the delete below from freeing it twice.
    QPointer<HandheldDialog> window = CreateWindow(parent, kind, layout);
    const int result = window->exec();
    delete window.data();
    return result;
}

HandheldDialog* MacroListDialog::Open(QWidget* parent, DeviceKind kind,
                                      const DialogResource& layout) {
    HandheldDialog* window = CreateWindow(parent, kind, layout);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->open();
    return window;
}

HandheldDialog* MacroListDialog::Window() const {
    return window_ != nullptr && window_->isVisible() ? window_.data() : nullptr;
}

} // namespace orvex
