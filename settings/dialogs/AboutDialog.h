#pragma once

#include "resources/ControlId.h"
#include "settings/dialogs/HandheldDialog.h"

namespace orvex {

// The program's icon, name and version, its licence, and where to find its makers.
class AboutDialog : public HandheldDialog {
    Q_OBJECT
public:
    static constexpr int kIconControl = 1017;
    static constexpr int kWebAddressControl = 1018;
    static constexpr int kSupportContactControl = 1019;
    static constexpr int kTitleControl = 1020;
    static constexpr int kSupportLabelControl = 1021;
    static constexpr int kWebLabelControl = 1022;
    static constexpr int kLicenseControl = static_cast<int>(ControlId::AboutLicense);

    explicit AboutDialog(DeviceKind kind, QWidget* parent = nullptr);

protected:
    void HandleCommand(int number) override;

private:
    void AddContent();
    void Close();

    static const std::array<CommandEntry<AboutDialog>, 2> kCommands;
};

} // namespace orvex
