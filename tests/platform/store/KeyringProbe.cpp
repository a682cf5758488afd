// SPDX-License-Identifier: GPL-3.0-or-later
// Runs store steps in a process of its own, so that each keyring test starts
// with a fresh session bus connection and the keyring's state of a new run.
// Steps, each answered on one line of output:
//   write:NAME=SECRET  -> "write NAME ok" / "write NAME failed"
//   read:NAME          -> "read NAME SECRET"
//   notice             -> "notice TEXT" (TEXT empty when there is none)
// --limit-ms N before the steps sets how long the keyring may take to answer.
#include "platform/store/Keyring.h"
#include "platform/store/RegistryKey.h"
#include "platform/store/StoreNotices.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList steps = app.arguments().mid(1);
    if (steps.size() >= 2 && steps.first() == QStringLiteral("--limit-ms")) {
        orvex::Keyring::SetAnswerLimit(std::chrono::milliseconds(steps.at(1).toInt()));
        steps = steps.mid(2);
    }
    QTextStream out(stdout);
    for (const QString& step : steps) {
        const QString argument = step.section(u':', 1);
        if (step.startsWith(QStringLiteral("write:"))) {
            const QString name = argument.section(u'=', 0, 0);
            orvex::RegistryKey key;
            const bool written = key.WriteSecret(name, argument.section(u'=', 1)) && key.Commit();
            out << "write " << name << (written ? " ok" : " failed") << Qt::endl;
        } else if (step.startsWith(QStringLiteral("read:"))) {
            orvex::RegistryKey key;
            out << "read " << argument << ' ' << key.ReadSecret(argument, QString()) << Qt::endl;
        } else if (step == QStringLiteral("notice")) {
            out << "notice " << orvex::TakeStoreNotices().join(u' ') << Qt::endl;
        } else {
            out << "unknown step " << step << Qt::endl;
            return 2;
        }
    }
    return 0;
}
