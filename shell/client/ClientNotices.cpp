// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop notices: what goes out now and what is summed up later.
#include "shell/client/ClientController.h"

#include "resources/TextId.h"
#include "settings/ClientSettings.h"

namespace orvex {
namespace {

// One line held back is shown as it was; more are counted.
QString SummaryText(const NotificationLimit::Held& held) {
    if (held.count == 1)
        return held.firstText;
    return CountedTextWith(TextId::NewMessages, held.count, {held.tab});
}

} // namespace

void ClientController::NotifyUser(const QString& tab, const QString& text, NotifyKind kind) {
    if (shutDown_ || Settings().Notify == 0 || !host_.IsInBackground())
        return;
    if (session_.Notices().Admit(tab, text, kind))
        host_.ShowNotice(tab, text);
    ScheduleNoticeSummaries();
}

// What was held while the user looked away is said once the limit allows;
// a user back at the window has it before them.
void ClientController::NoticeSummaryTimer() {
    NotificationLimit& notices = session_.Notices();
    if (Settings().Notify == 0 || !host_.IsInBackground())
        notices.Forget();
    for (const NotificationLimit::Held& held : notices.TakeDue())
        host_.ShowNotice(held.tab, SummaryText(held));
    ScheduleNoticeSummaries();
}

void ClientController::ScheduleNoticeSummaries() {
    if (const std::optional<std::chrono::milliseconds> wait = session_.Notices().NextDue())
        StartTimer(TimerId::NoticeSummary, static_cast<int>(wait->count()));
    else
        StopTimer(TimerId::NoticeSummary);
}

void ClientController::ForgetNotices() {
    session_.Notices().Forget();
    StopTimer(TimerId::NoticeSummary);
}

} // namespace orvex
