// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/shell/DeviceKind.h"
#include "resources/CommandId.h"
#include "resources/ControlId.h"
#include "resources/SoftKeyBarId.h"
#include "settings/SettingsRecord.h"
#include "settings/preferences/FieldExchange.h"

#include <QDialog>

class QComboBox;

namespace orvex {

class ClientSettings;
class ScrolledForm;

// The Preferences dialog, editing a copy of the settings' record: OK reads
// the controls back, replaces the record with the copy and saves; Cancel
// drops the copy. It always ends with result 0; the caller compares settings
// to see what changed.
class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    // The layout of `kind`, with that layout's soft-key bar.
    PreferencesDialog(ClientSettings& settings, DeviceKind kind, QWidget* parent = nullptr);
    // With soft-key bar `softKeyBar` instead. When the bar cannot be created
    // the dialog shows empty controls, and OK then saves nothing and changes
    // nothing, like Cancel.
    PreferencesDialog(ClientSettings& settings, DeviceKind kind, SoftKeyBarId softKeyBar,
                      QWidget* parent = nullptr);
    ~PreferencesDialog() override;

    // Control `id` of the layout, an up-down buddy of a list included; null
    // when this layout has none of that number.
    QWidget* Control(ControlId id) const;

    // The network whose first server and login the Address, Port, Password,
    // account and Codepage controls hold.
    int ShownNetwork() const { return shownNetwork_; }

    // Whether the store refused the save of the last OK; the reason is the
    // settings' LastStoreError().
    bool SaveFailed() const { return saveFailed_; }

    void accept() override; // OK
    void reject() override; // Cancel

signals:
    // Control `id` could not be read back (an empty Port field); the
    // program beeped and gave it the focus.
    void fieldRejected(orvex::ControlId id);

private:
    bool Initialise(SoftKeyBarId softKeyBar);
    void FillLists();
    void ApplyBoldLabels();
    bool MoveFocusWithArrows(const QKeyEvent* event);
    void OnCommand(CommandId command);
    void SwitchServer(int index);
    bool ReadControls();
    FormValues Values();
    void TakeSelectedCodePage();
    void RenameAfterAddress(const QString& addressBefore);
    void SelectCodePage();
    void FollowTlsWithPort(bool tls);
    void PickSound();
    void End();
    void StopSharingSoundFileField();

    ClientSettings& settings_;
    DeviceKind kind_;
    ScrolledForm* scrollArea_;
    QWidget* form_;
    QComboBox* serverList_;
    QComboBox* codePageList_;
    SettingsRecord edited_;
    int shownNetwork_ = 0;
    bool initialised_ = false;
    bool saveFailed_ = false;
    bool sharesSoundFileField_ = false;
};

} // namespace orvex
