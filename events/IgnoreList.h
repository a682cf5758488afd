// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace orvex {

class ClientSettings;
class ReceivedMessage;

// A nick alone stands for everyone using it, wherever they come from
// ("troll!*@*"); anything with a "!" or "@" is a mask already.
QString FullMask(const QString& nickOrMask);

// "*" for any run of characters, "?" for any one, letters in either case;
// every other character is itself, so the brackets and backslashes nicks may
// hold match only themselves.
bool MaskMatches(QStringView mask, QStringView text);

// The masks of the Ignore setting, in the order they were added.
QStringList IgnoredMasks(const ClientSettings& settings);
// Where `mask` is among `masks`; -1 when it is not listed. Letter case does
// not tell masks apart.
qsizetype FindMask(const QStringList& masks, const QString& mask);
// Adds a mask not listed yet, or removes a listed one, listed as FindMask
// tells; false when there was nothing to change.
bool AddIgnoredMask(ClientSettings& settings, const QString& mask);
bool RemoveIgnoredMask(ClientSettings& settings, const QString& mask);

// The sender ("nick!user@host") matches a mask of the setting.
bool IsIgnored(const ClientSettings& settings, const ReceivedMessage& message);

} // namespace orvex
