// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversation/views/TabBar.h"
#include "conversation/views/TabSet.h"
#include "events/ClientContext.h"
#include "irc/IrcConnection.h"
#include "platform/html/HtmlView.h"
#include "settings/ClientSettings.h"
#include "shell/input/InputLine.h"
#include "tests/support/LineSocket.h"
#include "tests/support/LoopbackConnection.h"
#include "tests/support/TestContext.h"

#include <QLineEdit>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvex {

enum class Outcome { Cleared, Beeped };

// One typed line and all it should lead to.
struct CommandRow {
    const char* what;
    const char* line;
    std::vector<std::string> sent;
    Outcome outcome = Outcome::Cleared;
    const char* tab = "#chan"; // the tab that gains `shown`
    const char* shown = "";    // plain text; empty: the tab gains nothing
};

// A client with real tabs, real settings on a throw-away store, and a real
// connection to a stand-in server on loopback that reads what is sent.
class InputLineFixture : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(InitializeHtmlViewClass());
        CreateTabBar(tabs, &window, ControlId::TabStrip);
        ASSERT_TRUE(list.Open("System"));
        ASSERT_TRUE(list.SwitchTo(0));
        window.show();
        settings.LoadSettings();
        settings.Nick = "me";
        settings.CurrentNetwork().codePage = 65001;

        ConnectionParameters parameters = test::LoopbackParameters(listener.port());
        parameters.fullName = "Real";
        // The stand-in knows no CAP: the connection must not end the
        // negotiation on its own while a test reads its lines.
        connection.SetCapabilityWait(std::chrono::hours(1));
        std::optional<test::LineSocket> accepted =
            test::OpenToListener(connection, listener, parameters);
        ASSERT_TRUE(accepted);
        server = std::move(*accepted);
        ASSERT_EQ(server.ReadLine(), "CAP LS 302");
        ASSERT_EQ(server.ReadLine(), "NICK me");
        ASSERT_EQ(server.ReadLine(), "USER user * 0 :Real");
        session.BeginAttempt(settings.Nick);
        session.SetLink(LinkState::Connected);
    }

    void Submit(const QString& text) {
        window.input.setText(text);
        SubmitInputLine(inputLine);
    }

    // Opens a tab and shows it, as the server's JOIN would.
    void Show(const QString& name) {
        list.Open(name);
        list.Activate(name);
    }

    // Every line written since the last call: a marker written straight to
    // the socket closes the batch, so nothing needs a time-out to prove that
    // no line was sent.
    std::vector<std::string> Sent() {
        connection.SendRaw("MARKER");
        std::vector<std::string> lines;
        for (;;) {
            std::optional<std::string> line = server.ReadLine();
            if (!line || *line == "MARKER")
                return lines;
            lines.push_back(*line);
        }
    }

    // Submits the row's line where the test stands and checks what was sent,
    // whether it beeped (a beeped line stays in the edit) and what its tab gained.
    void ExpectRow(const CommandRow& row) {
        const std::string before = TextOf(row.tab);
        const int beepsBefore = beeps;
        Submit(row.line);

        EXPECT_EQ(Sent(), row.sent) << row.what;
        const bool beeped = row.outcome == Outcome::Beeped;
        EXPECT_EQ(beeps - beepsBefore, beeped ? 1 : 0) << row.what;
        EXPECT_EQ(window.input.text().toStdString(), beeped ? row.line : "") << row.what;
        const std::string gained = TextOf(row.tab).substr(before.size());
        if (*row.shown == '\0')
            EXPECT_EQ(gained, "") << row.what;
        else
            EXPECT_NE(gained.find(row.shown), std::string::npos) << row.what << ": " << gained;
    }

    std::string TextOf(const QString& tabName) const {
        const int index = list.Find(tabName);
        if (index < 0)
            return "<no tab>";
        return tabs.TabViewAt(static_cast<std::uint32_t>(index))
            ->document()
            ->toPlainText()
            .replace(QChar(0xA0), u' ')
            .replace(u'\n', u'|')
            .toStdString();
    }

    test::TestContext context;
    // The parts the tests use most, by short names.
    test::TestTabOwner& window = context.owner;
    InputLineContext inputLine{context, window.input};
    TabSet& tabs = context.tabs;
    TabList& list = context.session.Tabs();
    ClientSettings& settings = context.settings;
    ClientSession& session = context.session;
    const QStringList& history = context.session.RecentLines();
    IrcConnection& connection = context.connection;
    const int& beeps = context.beeps;
    test::LoopbackListener listener;
    test::LineSocket server;
};

} // namespace orvex
