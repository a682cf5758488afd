// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/preferences/FieldExchange.h"

#include "settings/ClientSettings.h"
#include "settings/preferences/PreferencesForm.h"

#include <QCheckBox>
#include <QLineEdit>

#include <algorithm>
#include <array>
#include <cstdint>

namespace orvex {
namespace {

// Copies settings to and from the controls of a form through one table, whose rows name a control,
// a kind and a settings member. FieldsToControls and ControlsToFields walk it in order and leave
// the conversion to ToControl and FromControl. Only a number can be refused, and that stops the
// walk.
enum class FieldKind { Text, Number, Flag };

// Text rows set `text`; Number and Flag rows set `number`, and the other pointer stays null. The
// kind has to match the pointer, since the switches below follow it without a check.
struct ExchangedField {
    ControlId control;
    FieldKind kind;
    QString ClientSettings::*text = nullptr;
    std::uint32_t ClientSettings::*number = nullptr;
    // A number typed outside them is taken as the nearest limit.
    std::uint32_t low = 0;
    // The default limits span the whole type, so a row without its own takes any 32-bit number
    // unchanged.
    std::uint32_t high = UINT32_MAX;
};

using enum ControlId;

// The order decides what is already stored when a number is refused: a bad Port leaves the rows
// from SecureConnection on untouched, while those from FullName to Address have been taken.
const std::array kExchange{
    ExchangedField{FullName, FieldKind::Text, &ClientSettings::FullName},
    ExchangedField{Email, FieldKind::Text, &ClientSettings::Email},
    ExchangedField{Nickname, FieldKind::Text, &ClientSettings::Nick},
    ExchangedField{Username, FieldKind::Text, &ClientSettings::User},
    ExchangedField{Address, FieldKind::Text, &ClientSettings::Server},
    ExchangedField{Port, FieldKind::Number, nullptr, &ClientSettings::Port},
    ExchangedField{SecureConnection, FieldKind::Flag, nullptr, &ClientSettings::TLS},
    ExchangedField{Password, FieldKind::Text, &ClientSettings::pwd},
    ExchangedField{Account, FieldKind::Text, &ClientSettings::Account},
    ExchangedField{AccountPassword, FieldKind::Text, &ClientSettings::AccountPwd},
    ExchangedField{ClientCertificate, FieldKind::Text, &ClientSettings::ClientCert},
    ExchangedField{T9, FieldKind::Flag, nullptr, &ClientSettings::T9},
    ExchangedField{NewMessageSound, FieldKind::Flag, nullptr, &ClientSettings::NewMsgSound},
    ExchangedField{PreventSuspend, FieldKind::Flag, nullptr, &ClientSettings::PreventSuspend},
    ExchangedField{ShowColours, FieldKind::Flag, nullptr, &ClientSettings::ShowColours},
    ExchangedField{HighlightWords, FieldKind::Text, &ClientSettings::HighlightWords},
    ExchangedField{Notify, FieldKind::Flag, nullptr, &ClientSettings::Notify},
    ExchangedField{ChatLogs, FieldKind::Flag, nullptr, &ClientSettings::ChatLogs},
    ExchangedField{LinesKept, FieldKind::Number, nullptr, &ClientSettings::LinesKept,
                   kMinLinesKept, kMaxLinesKept},
};

// The result is null unless a child has both the name and the type. The callers use it directly,
// so each row of the table needs its control in the form.
template <typename Control> Control* Find(const QWidget& form, ControlId id) {
    return form.findChild<Control*>(ControlName(id));
}

// A flag outside 0..2 is shown unticked; 2, the platform's "indeterminate"
// state of a check box, shows ticked, as it reads back as set.
bool ShownTicked(std::uint32_t value) {
    return value == 1 || value == 2;
}

void ToControl(const ClientSettings& settings, const QWidget& form, const ExchangedField& field) {
    switch (field.kind) {
    case FieldKind::Text:
        Find<QLineEdit>(form, field.control)->setText(settings.*field.text);
        break;
    case FieldKind::Number:
        Find<QLineEdit>(form, field.control)->setText(QString::number(settings.*field.number));
        break;
    case FieldKind::Flag:
        Find<QCheckBox>(form, field.control)->setChecked(ShownTicked(settings.*field.number));
        break;
    }
}

bool FromControl(ClientSettings& settings, const QWidget& form, const ExchangedField& field) {
    switch (field.kind) {
    case FieldKind::Text:
        settings.*field.text = Find<QLineEdit>(form, field.control)->text();
        return true;
    case FieldKind::Number: {
        QLineEdit* edit = Find<QLineEdit>(form, field.control);
        bool isNumber = false;
        const std::uint32_t number = edit->text().toUInt(&isNumber, 10);
        if (!isNumber)
            return false;
        // The edit keeps what was typed: a number above kMaxLinesKept is stored as that limit, but
        // shows as such only after the next FieldsToControls.
        settings.*field.number = std::clamp(number, field.low, field.high);
        return true;
    }
    case FieldKind::Flag:
        // A stored 2 is shown ticked and comes back as 1, so showing and reading a flag can change
        // its number but not whether it is set.
        settings.*field.number = Find<QCheckBox>(form, field.control)->isChecked() ? 1 : 0;
        return true;
    }
    return false;
}

} // namespace

void FieldsToControls(const ClientSettings& settings, const QWidget& form) {
    for (const ExchangedField& field : kExchange)
        ToControl(settings, form, field);
}

// Fields go straight into `settings` as they are read, so a refusal leaves a partial change. A
// caller that must undo it needs its own copy.
std::optional<ControlId> ControlsToFields(ClientSettings& settings, const QWidget& form) {
    for (const ExchangedField& field : kExchange) {
        if (!FromControl(settings, form, field))
            return field.control;
    }
    return std::nullopt;
}

} // namespace orvex
