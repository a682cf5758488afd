// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/DisplayFailure.h"

#include <QList>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace orvex {
namespace {

// Replaces Qt's message handler while a guard holds: ordinary messages are kept in a list, and a
// fatal one ends the program with a line on stderr. Opened(), called directly or by the
// destructor, puts the earlier handler back and sends out the kept messages in order. The state
// has room for one earlier handler, so guards must not overlap.
constexpr int kNoDisplayExitCode = 1;

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// A message handler is a plain function: what it needs lives here, for as
// long as a guard is held.
struct HandlerState {
    std::mutex mutex;
    QtMessageHandler previous = nullptr;
    QList<HeldMessage> held;
};

HandlerState& State() {
    static HandlerState state;
    return state;
}

void HoldOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const QString said = QStringLiteral("orvex: ") +
                             CannotOpenDisplayText(QProcessEnvironment::systemEnvironment());
        std::fprintf(stderr, "%s\n", said.toLocal8Bit().constData());
        std::fflush(stderr);
        // Leaving here keeps Qt from aborting after the handler returns. _Exit need not flush
        // streams, hence the fflush before it.
        std::_Exit(kNoDisplayExitCode);
    }
    std::lock_guard lock(State().mutex);
    State().held.append({type, QByteArray(context.category ? context.category : ""), text});
}

} // namespace

QString CannotOpenDisplayText(const QProcessEnvironment& environment) {
    QStringList asked;
    for (const char* variable : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
        const QString name = QString::fromLatin1(variable);
        if (environment.contains(name))
            asked.append(name + u'=' + environment.value(name));
    }
    // QT_QPA_PLATFORM names no display: with it alone set to xcb, the text lists it and still adds
    // that neither variable is set.
    const bool named = environment.contains(QStringLiteral("DISPLAY")) ||
                       environment.contains(QStringLiteral("WAYLAND_DISPLAY"));
    if (!named)
        asked.append(QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set"));
    return QStringLiteral("cannot open the display (") + asked.join(QStringLiteral(", ")) + u')';
}

DisplayFailureGuard::DisplayFailureGuard() {
    std::lock_guard lock(State().mutex);
    State().previous = qInstallMessageHandler(HoldOrFail);
}

DisplayFailureGuard::~DisplayFailureGuard() {
    Opened();
}

void DisplayFailureGuard::Opened() {
    if (!holding_)
        return;
    holding_ = false;
    QList<HeldMessage> held;
    {
        std::lock_guard lock(State().mutex);
        qInstallMessageHandler(State().previous);
        // Taken out under the lock but sent after it, so that no handler runs with the mutex held.
        held.swap(State().held);
    }
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

} // namespace orvex
