// SPDX-License-Identifier: GPL-3.0-or-later
// /ignore and /unignore: the senders whose messages are not shown, kept in
// the settings. Neither needs a connection.
#include "events/IgnoreList.h"
#include "resources/TextId.h"
#include "shell/input/TextCommandSupport.h"

namespace orvex {
namespace {

LineStep ListIgnored(const LineFacts& facts) {
    const QStringList& masks = facts.ignoredMasks;
    return ShowInSystem(masks.isEmpty() ? LoadText(TextId::NobodyIgnored)
                                        : TextWith(TextId::IgnoredList, {masks.join(u", ")}));
}

} // namespace

// "/ignore" alone lists; "/ignore troll" or "/ignore *!*@bad.host" adds.
LinePlan PlanIgnore(const TypedCommand& command) {
    const QString typed = SplitFirstWord(command.argument).first;
    if (typed.isEmpty())
        return {{ListIgnored(command.facts)}, LineEnd::Cleared};
    const QString mask = FullMask(typed);
    return {{IgnoreMask{mask}, ShowInSystem(TextWith(TextId::Ignoring, {mask}))}, LineEnd::Cleared};
}

LinePlan PlanUnignore(const TypedCommand& command) {
    const QString typed = SplitFirstWord(command.argument).first;
    if (typed.isEmpty())
        return Rejected();
    const QString mask = FullMask(typed);
    if (FindMask(command.facts.ignoredMasks, mask) < 0)
        return {{ShowInSystem(TextWith(TextId::NotIgnored, {mask}))}, LineEnd::Cleared};
    return {{UnignoreMask{mask}, ShowInSystem(TextWith(TextId::NoLongerIgnoring, {mask}))},
            LineEnd::Cleared};
}

} // namespace orvex
