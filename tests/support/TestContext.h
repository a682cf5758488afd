// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversation/views/TabSet.h"
#include "events/ClientContext.h"
#include "events/WireText.h"
#include "irc/IrcConnection.h"
#include "irc/MemberList.h"
#include "settings/ClientSettings.h"
#include "tests/platform/store/TemporaryStore.h"
#include "tests/support/TestTabOwner.h"

#include <QStringList>

#include <vector>

namespace orvex::test {

struct TimerStart {
    TimerId timer;
    int periodMs;
    bool operator==(const TimerStart&) const = default;
};

// Stands in for the main window as the handlers and the input line see it:
// real tabs, a real connection and real settings on a store of its own, and a
// record of timers, beeps, sounds and saves.
class TestContext : public ClientContext {
public:
    // The menus follow the session as the window's do.
    TestContext() {
        owner.session = &session;
        QObject::connect(&session, &ClientSession::linkStateChanged, &owner,
                         [this] { tabs.RefreshMenuState(); });
        QObject::connect(&session, &ClientSession::recentLinesChanged, &owner,
                         [this] { tabs.RefreshLastMessagesMenu(); });
        connection.SetRelayPrefixSource([this] { return RelayPrefixSize(*this); });
    }

    IrcConnection& Connection() override { return connection; }
    MemberList& Members() override { return members; }
    ClientSettings& Settings() override { return settings; }
    ClientSession& Session() override { return session; }
    void StartTimer(TimerId timer, int periodMs) override { started.push_back({timer, periodMs}); }
    void StopTimer(TimerId timer) override { stopped.push_back(timer); }
    void Beep() override { ++beeps; }
    void PlayNewMessageSound() override { ++sounds; }
    void NotifyUser(const QString& tab, const QString& text, NotifyKind kind) override {
        const bool first = kind == NotifyKind::FirstOfTalk;
        notified.append(tab + u'|' + text + (first ? QStringLiteral("|first") : QString()));
    }
    void SaveSettings() override { saved += settings.SaveSettings(); }
    void Quit(const QString& reason) override {
        quitReasons.append(reason);
        linesAtHandOver.append(owner.input.text());
    }
    void RunConnectCommands(const QStringList& commands) override {
        connectCommands.append(commands);
    }
    void CloseShownTab() override {
        ++shownTabCloses;
        linesAtHandOver.append(owner.input.text());
    }
    bool ConfirmSendLines(qsizetype lines, const QString& target) override {
        questions.append(QStringLiteral("%1 to %2").arg(lines).arg(target));
        return sendLines;
    }

    TemporaryStore store;
    ClientSettings settings;
    ClientSession session;
    TestTabOwner owner;
    TabSet tabs{owner, session.Tabs()};
    IrcConnection connection;
    MemberList members;
    std::vector<TimerStart> started;
    std::vector<TimerId> stopped;
    int beeps = 0;
    int sounds = 0;
    int saved = 0;
    QStringList quitReasons;
    QStringList connectCommands; // run by RunConnectCommands, in order
    int shownTabCloses = 0;
    // The input line as each close or quit found it.
    QStringList linesAtHandOver;
    QStringList notified; // "tab|text", "tab|text|first" for a new talk
    QStringList questions; // "12 to #chan" for each question about sending lines
    bool sendLines = true;  // the answer to them
};

} // namespace orvex::test
