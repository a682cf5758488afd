// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/notify/DesktopNotifier.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

using namespace Qt::Literals::StringLiterals;

namespace orvex {
namespace {

const QString kService = u"org.freedesktop.Notifications"_s;
const QString kPath = u"/org/freedesktop/Notifications"_s;
const QString kInterface = u"org.freedesktop.Notifications"_s;
const QString kDefaultAction = u"default"_s;
constexpr int kServerDecidesTimeout = -1;

// A server may read the body as markup; text from the network must stay text.
QString EscapedBody(const QString& text) {
    return text.toHtmlEscaped();
}

} // namespace

DesktopNotifier::DesktopNotifier(QDBusConnection bus, QObject* parent)
    : QObject(parent), bus_(std::move(bus)) {
    // Without a bus the object can still be used: Show makes the same test and does nothing.
    if (!bus_.isConnected())
        return;
    // These connections go by text, so the slot names and parameter types must match the
    // declarations in the class; a mismatch compiles and shows up only at run time, as a signal
    // that never arrives.
    bus_.connect(kService, kPath, kInterface, u"ActionInvoked"_s, this,
                 SLOT(ActionInvoked(uint, QString)));
    bus_.connect(kService, kPath, kInterface, u"NotificationClosed"_s, this,
                 SLOT(NotificationClosed(uint, uint)));
}

void DesktopNotifier::Show(const QString& title, const QString& body, const QString& key) {
    if (!bus_.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, u"Notify"_s);
    const QVariantMap hints{{u"desktop-entry"_s, u"org.orvex.Orvex"_s},
                            {u"category"_s, u"im.received"_s}};
    // The order and types are those of the Notify method. The zero asks for a new notice instead
    // of replacing an earlier one, and the action list alternates identifier and label, here
    // "default" shown as "Show". Only the body is escaped; the title goes out as it is.
    call << u"Orvex"_s << uint{0} << u"org.orvex.Orvex"_s << title << EscapedBody(body)
         << QStringList{kDefaultAction, u"Show"_s} << hints << kServerDecidesTimeout;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, key](QDBusPendingCallWatcher* finished) {
                const QDBusPendingReply<uint> reply = *finished;
                // The server chooses the id, so the key can be filed only once the reply is in. A
                // failed call leaves no entry.
                if (reply.isValid())
                    shown_.insert(reply.value(), key);
                finished->deleteLater();
            });
}

void DesktopNotifier::SetActivation(std::function<void(const QString& key)> activated) {
    activated_ = std::move(activated);
}

// Every client's notices share the signals; only ids this one was given count.
void DesktopNotifier::ActionInvoked(uint id, const QString& action) {
    const auto found = shown_.constFind(id);
    if (found == shown_.cend() || action != kDefaultAction)
        return;
    // Copied because the callback may run an event loop in which NotificationClosed removes the
    // entry and leaves `found` dangling.
    const QString key = *found;
    if (activated_)
        activated_(key);
}

void DesktopNotifier::NotificationClosed(uint id, uint /*reason*/) {
    // Ids of other clients' notices arrive here too; removing one that is not in the hash does
    // nothing.
    shown_.remove(id);
}

} // namespace orvex
