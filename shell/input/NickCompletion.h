// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/input/InputLineContext.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace orvex {

class ClientContext;

// One step of nick completion: the line as it reads afterwards, and what the
// next step needs to cycle on.
struct NickCompletion {
    QString text;
    qsizetype caret = 0;
    qsizetype wordStart = 0;
    QStringList matches; // in the order they are offered
    qsizetype index = 0; // the match the line shows
};

// Completes the word before the caret with the first of `nicks` (in their
// order) that begins with it, letter case aside; ": " follows a nick at the
// start of the line, a blank one elsewhere. When the line is still as
// `previous` left it, the next match takes the place of the last one, round
// and round. Nothing when no nick fits.
std::optional<NickCompletion> CompleteNick(const QString& text, qsizetype caret,
                                           const QStringList& nicks,
                                           const std::optional<NickCompletion>& previous);

// The nicks of the shown tab, those who spoke last first, then the others
// of the channel by name; the own nick is not offered.
QStringList CompletionCandidates(ClientContext& context);

// Tab in the input line (and its menu item): one step of CompleteNick.
void CompleteNickInInputLine(InputLineContext input);

} // namespace orvex
