// SPDX-License-Identifier: GPL-3.0-or-later
// /ignore and /unignore: the senders whose messages are not shown, kept in
// the settings. Neither needs a connection.
#include "events/IgnoreList.h"
#include "resources/TextId.h"
#include "shell/input/LineOutcome.h"
#include "shell/input/TextCommandSupport.h"

namespace orvex {
namespace {

void ListIgnored(const TypedCommand& command) {
    const QStringList masks = IgnoredMasks(command.context.Settings());
    AppendSysLine(command.context, masks.isEmpty()
                                       ? LoadText(TextId::NobodyIgnored)
                                       : TextWith(TextId::IgnoredList, {masks.join(u", ")}));
}

} // namespace

// "/ignore" alone lists; "/ignore troll" or "/ignore *!*@bad.host" adds.
void RunIgnore(const TypedCommand& command) {
    const QString typed = SplitFirstWord(command.argument).first;
    if (typed.isEmpty()) {
        ListIgnored(command);
    } else {
        const QString mask = FullMask(typed);
        if (AddIgnoredMask(command.context.Settings(), mask))
            command.context.SaveSettings();
        AppendSysLine(command.context, TextWith(TextId::Ignoring, {mask}));
    }
    ClearInputLine(command.context);
}

void RunUnignore(const TypedCommand& command) {
    const QString typed = SplitFirstWord(command.argument).first;
    if (typed.isEmpty()) {
        RejectLine(command.context);
        return;
    }
    const QString mask = FullMask(typed);
    if (RemoveIgnoredMask(command.context.Settings(), mask)) {
        command.context.SaveSettings();
        AppendSysLine(command.context, TextWith(TextId::NoLongerIgnoring, {mask}));
    } else {
        AppendSysLine(command.context, TextWith(TextId::NotIgnored, {mask}));
    }
    ClearInputLine(command.context);
}

} // namespace orvex
