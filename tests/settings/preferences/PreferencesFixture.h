// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/shell/CommandChannel.h"
#include "platform/store/RegistryKey.h"
#include "settings/ClientSettings.h"
#include "settings/preferences/PreferencesDialog.h"
#include "tests/platform/shell/TestApplication.h"
#include "tests/platform/store/RawStore.h"
#include "tests/platform/store/TemporaryStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace orvex {

// Any kind other than Smartphone reads as "Pocket PC".
inline const char* KindName(DeviceKind kind) {
    return kind == DeviceKind::Smartphone ? "Smartphone" : "Pocket PC";
}

// A real store in a temporary folder, settings loaded from it as at start,
// and the dialog open over a handheld-sized main window.
class PreferencesFixture {
public:
    // Values written by plant are committed before LoadSettings runs, so the load sees them as if
    // an earlier run had saved them. No dialog exists yet: Open must be called before the control
    // lookups, Ok, Cancel or IsOpen, which all go through the dialog pointer.
    explicit PreferencesFixture(const std::function<void(RegistryKey&)>& plant = {}) {
        EnsureApplication();
        if (plant) {
            RegistryKey key;
            plant(key);
            EXPECT_TRUE(key.Commit());
        }
        EXPECT_TRUE(settings.LoadSettings());
        mainWindow = std::make_unique<QMainWindow>();
        mainWindow->setGeometry(0, 0, 240, 320);
        mainWindow->show();
    }

    // A second call replaces the dialog but keeps the settings, so a test can look at what the
    // first one left behind. The rejected list is not cleared and goes on growing across openings.
    PreferencesDialog& Open(DeviceKind kind) {
        dialog = std::make_unique<PreferencesDialog>(settings, kind, mainWindow.get());
        QObject::connect(dialog.get(), &PreferencesDialog::fieldRejected,
                         [this](ControlId id) { rejected.push_back(id); });
        dialog->open();
        return *dialog;
    }

    QLineEdit* Edit(ControlId id) const { return Find<QLineEdit>(id); }
    QComboBox* List(ControlId id) const { return Find<QComboBox>(id); }
    QCheckBox* Check(ControlId id) const { return Find<QCheckBox>(id); }

    // What the soft key (Smartphone) or the Done button (Pocket PC) sends.
    void Ok() { CommandChannel::Of(dialog.get())->Send(CommandId::DialogOk); }
    void Cancel() { CommandChannel::Of(dialog.get())->Send(CommandId::DialogCancel); }
    bool IsOpen() const { return dialog->isVisible(); }

    // What a later start of the program would load.
    static std::unique_ptr<ClientSettings> Reloaded() {
        auto fresh = std::make_unique<ClientSettings>();
        fresh->LoadSettings();
        return fresh;
    }
    bool Stored(const char* name) {
        return RawStore(store.SettingsFile()).TypeOf(name).has_value();
    }

    // The order of these members matters. The store is built before the settings and outlives
    // them, and the dialog is destroyed before the main window, which is its parent and would
    // otherwise delete it a second time.
    TemporaryStore store;
    ClientSettings settings;
    std::unique_ptr<QMainWindow> mainWindow;
    std::unique_ptr<PreferencesDialog> dialog;
    std::vector<ControlId> rejected;

private:
    // A missing number and a control of another widget class both give null and a failed
    // expectation. The test is not stopped there, so a caller that uses the pointer at once would
    // crash after the message.
    template <typename Control> Control* Find(ControlId id) const {
        auto* control = qobject_cast<Control*>(dialog->Control(id));
        EXPECT_NE(control, nullptr) << "control " << static_cast<int>(id);
        return control;
    }
};

} // namespace orvex
