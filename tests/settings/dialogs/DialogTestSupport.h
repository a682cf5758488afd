// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/shell/CommandChannel.h"
#include "platform/store/RegistryKey.h"
#include "tests/platform/shell/TestApplication.h"
#include "tests/platform/store/TemporaryStore.h"

#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace orvex {

// Gives the dialog tests a shared fixture with an application, a store of their own and a parent
// window. Tests put a raw macros value into the store, open a dialog over mainWindow, drive it
// with commands or key events, and read the raw value back. The store helpers are static and open
// a new RegistryKey on each call, so they work on whichever TemporaryStore is in effect.
inline const QString kMacrosName = QStringLiteral("macros");

// Each test gets the real store in a fresh folder, and a 240x320 main
// window for the full-screen dialogs to cover.
class DialogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApplication(); }

    DialogTest() {
        mainWindow.setGeometry(0, 0, 240, 320);
        mainWindow.show();
    }

    static void StoreMacrosValue(const std::u16string& value) {
        RegistryKey key;
        key.WriteMultiString(kMacrosName, value.data(), static_cast<qsizetype>(value.size()));
        ASSERT_TRUE(key.Commit());
    }

    // The stored value, each character as it is; nothing when missing.
    static std::optional<std::u16string> StoredMacrosValue() {
        // Twice the 4096 characters that the macros value may take, so a value that is too long is
        // seen whole.
        std::vector<char16_t> buffer(8192);
        RegistryKey key;
        const qsizetype length =
            key.ReadMultiString(kMacrosName, buffer.data(), static_cast<qsizetype>(buffer.size()));
        if (length == 0)
            return std::nullopt;
        return std::u16string(buffer.data(), static_cast<std::size_t>(length));
    }

    static void Send(QWidget* dialog, CommandId command) {
        ASSERT_NE(dialog, nullptr);
        CommandChannel::Of(dialog)->Send(command);
    }

    static void PressKey(QWidget* target, Qt::Key key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
        QCoreApplication::sendEvent(target, &release);
    }

    static void ProcessEvents() {
        QCoreApplication::processEvents();
        // processEvents does not deliver deferred deletions when no event loop is running, so they
        // are sent explicitly. Without this, closed dialogs would linger.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TemporaryStore store;
    QWidget mainWindow;
};

} // namespace orvex
