// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop notices of the main window: what goes out now, what is summed up
// later, and the tab a notice brings back.
#include "shell/ClientWindow.h"

#include "resources/TextId.h"
#include "settings/ClientSettings.h"

namespace orvex {
namespace {

// One line held back is shown as it was; more are counted.
QString SummaryText(const NotificationLimit::Held& held) {
    if (held.count == 1)
        return held.firstText;
    return TextWith(TextId::NewMessages, {QString::number(held.count), held.tab});
}

} // namespace

void ClientWindow::NotifyUser(const QString& tab, const QString& text, NotifyKind kind) {
    if (destroyed_ || Settings().Notify == 0 || isActiveWindow())
        return;
    if (session.Notices().Admit(tab, text, kind))
        notifier_->Show(tab, text, tab);
    ScheduleNoticeSummaries();
}

// What was held while the user looked away is said once the limit allows;
// a user back at the window has it before them.
void ClientWindow::NoticeSummaryTimer() {
    NotificationLimit& notices = session.Notices();
    if (Settings().Notify == 0 || isActiveWindow())
        notices.Forget();
    for (const NotificationLimit::Held& held : notices.TakeDue())
        notifier_->Show(held.tab, SummaryText(held), held.tab);
    ScheduleNoticeSummaries();
}

void ClientWindow::ScheduleNoticeSummaries() {
    if (const std::optional<std::chrono::milliseconds> wait = session.Notices().NextDue())
        StartTimer(TimerId::NoticeSummary, static_cast<int>(wait->count()));
    else
        StopTimer(TimerId::NoticeSummary);
}

// The tab may have closed since; the window still comes to the front.
void ClientWindow::ShowNotifiedTab(const QString& tab) {
    if (destroyed_)
        return;
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    if (const int index = session.Tabs().Find(tab); index >= 0)
        session.Tabs().SwitchTo(static_cast<std::uint32_t>(index));
}

} // namespace orvex
