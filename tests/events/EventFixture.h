// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversation/ChatLineFormat.h"
#include "conversation/views/TabBar.h"
#include "conversation/views/TabSet.h"
#include "events/ClientContext.h"
#include "events/ConnectionEvents.h"
#include "events/EventIntake.h"
#include "irc/ConnectionFailure.h"
#include "irc/IrcConnection.h"
#include "irc/MessageParser.h"
#include "platform/html/HtmlView.h"
#include "settings/ClientSettings.h"
#include "tests/support/LineSocket.h"
#include "tests/support/LoopbackConnection.h"
#include "tests/support/TestContext.h"

#include <QLineEdit>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace orvex::test {

// Lines of a stand-in server are fed to the real parser, whose messages go
// through the intake to the handlers, and the connection's own reports reach
// their handlers as in the main window; what the client writes back is read
// on the server's side of a loopback connection. The user is "me" and
// "System" is shown, as after start-up.
class EventFixture : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(InitializeHtmlViewClass());
        ASSERT_NE(context.owner.commands, nullptr);
        CreateTabBar(context.tabs, &context.owner, ControlId::TabStrip);
        ASSERT_TRUE(context.session.Tabs().Open("System"));
        ASSERT_TRUE(context.session.Tabs().SwitchTo(0));
        context.owner.show();
        context.settings.Nick = "me";
        // As an attempt begins: the session knows us by the stored nick.
        context.session.Facts().ownNick = context.settings.Nick;
        FirstServer(context.settings.CurrentNetwork()).host = "irc.orvex.test";
        context.settings.CurrentNetwork().codePage = 65001;
        QObject::connect(&context.connection, &IrcConnection::connected,
                         [this] { handle::Connected(context); });
        QObject::connect(&context.connection, &IrcConnection::ended,
                         [this](const ConnectionFailure& failure) {
                             handle::ConnectionEnded(context, failure);
                         });
        QObject::connect(
            &context.connection, &IrcConnection::messagesReceived,
            [this](const QList<IrcMessage>& batch) { HandleMessages(context, batch); });
    }

    // Opens the tabs, in order, behind "System", which stays shown.
    void OpenBehindSystem(std::initializer_list<const char*> names) {
        for (const char* name : names)
            ASSERT_TRUE(context.session.Tabs().Open(name)) << name;
        context.session.Tabs().SwitchTo(0);
    }

    // Connects (the Connected event runs its handler) and takes the
    // registration lines off the server side.
    void ConnectToServer() {
        ConnectionParameters parameters = LoopbackParameters(listener.port());
        parameters.fullName = "Me";
        // The stand-in knows no CAP: the connection must not end the
        // negotiation on its own while a test reads its lines.
        context.connection.SetCapabilityWait(std::chrono::hours(1));
        std::optional<LineSocket> accepted =
            OpenToListener(context.connection, listener, parameters);
        ASSERT_TRUE(accepted);
        server = std::move(*accepted);
        ASSERT_EQ(server.ReadLine(), "CAP LS 302");
        ASSERT_EQ(server.ReadLine(), "NICK me");
        ASSERT_EQ(server.ReadLine(), "USER user * 0 :Me");
    }

    // A new attempt on a new connection: the facts of the last one are gone.
    void ConnectAgain() {
        context.connection.Close();
        context.session.BeginAttempt("me");
        ConnectToServer();
    }

    // Server lines, parsed, as one batch to the intake.
    void Feed(std::initializer_list<std::string> lines) {
        QList<IrcMessage> batch;
        for (const std::string& line : lines) {
            if (std::optional<IrcMessage> message = ParseMessage(QByteArrayView(line)))
                batch.append(*message);
        }
        HandleMessages(context, batch);
    }

    // The fragments the lines added to the tab, with times made equal.
    QStringList ShownBy(const QString& tab, std::initializer_list<std::string> lines) {
        const std::uint32_t before = LinesOf(tab);
        Feed(lines);
        const qsizetype added = LinesOf(tab) - before;
        const QStringList recent = RecentOf(tab);
        EXPECT_LE(added, recent.size()) << "more lines than the view keeps";
        return Untimed(recent.mid(recent.size() - std::min(added, recent.size())));
    }

    // The tab's recent fragments, oldest first, with times made equal.
    QStringList RecentOf(const QString& tab) const {
        const int index = context.session.Tabs().Find(tab);
        return index < 0 ? QStringList() : Untimed(context.tabs.PaneAt(index).view.recentLines);
    }

    std::uint32_t LinesOf(const QString& tab) const {
        const int index = context.session.Tabs().Find(tab);
        return index < 0 ? 0 : context.tabs.PaneAt(index).view.linesSinceReset;
    }

    // What the client wrote since. The connection writes in order, so a
    // marker line written now comes after all of it; once the connection is
    // closed, everything up to the close.
    std::vector<std::string> Written() {
        static const std::string marker = "PING :end-of-written";
        const bool marked = context.connection.SendRaw(marker) > 1;
        std::vector<std::string> lines;
        while (std::optional<std::string> line = server.ReadLine()) {
            if (marked && *line == marker)
                return lines;
            lines.push_back(*line);
        }
        EXPECT_FALSE(marked) << "the marker never came";
        return lines;
    }

    static QString Untimed(QString fragment) {
        static const QRegularExpression time(R"(<span class="time">\([^)]*\)</span>)");
        return fragment.replace(time, R"(<span class="time">(T)</span>)");
    }
    static QStringList Untimed(QStringList fragments) {
        for (QString& fragment : fragments)
            fragment = Untimed(fragment);
        return fragments;
    }

    TestContext context;
    LoopbackListener listener;
    LineSocket server;
};

} // namespace orvex::test
