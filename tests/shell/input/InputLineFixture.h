#pragma once

#include "conversation/TabBar.h"
#include "conversation/TabSet.h"
#include "conversation/TabSetOwner.h"
#include "events/ClientContext.h"
#include "irc/EventSink.h"
#include "irc/IrcConnection.h"
#include "platform/html/HtmlView.h"
#include "platform/shell/MenuBuilder.h"
#include "settings/ClientSettings.h"
#include "shell/input/InputLine.h"
#include "tests/platform/store/TemporaryStore.h"
#include "tests/support/LineSocket.h"

#include <QLineEdit>
#include <QMenu>
#include <QTextDocument>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvex {

// The main window as far as the tabs see it: a client area, the input line
// and the real menu 101, whose "Last Messages" items show the history.
class TestWindow : public QWidget, public TabSetOwner {
public:
    explicit TestWindow(const QStringList& history) : history_(history) {
        resize(240, 320);
        input.setGeometry(0, 296, 240, 24);
    }

    QWidget* ViewParent() override { return this; }
    QSize ClientSize() const override { return size(); }
    QLineEdit* InputLine() override { return &input; }
    int InputLineHeight() const override { return 24; }
    bool AutoScroll() const override { return true; }
    bool IsConnected() const override { return false; }
    bool IsConnecting() const override { return false; }
    void StartTimer(int, int) override {}
    QAction* FindMenuItem(int command) override {
        return FindCommandAction(commands.get(), command);
    }
    QStringList History() const override { return history_; }

    QLineEdit input{this};
    std::unique_ptr<QMenu> commands = BuildPopupMenu(101, 0, this);

private:
    const QStringList& history_;
};

// Events of the connection are of no interest here.
class IgnoringSink : public EventSink {
public:
    bool Deliver(IrcEvent&) override { return true; }
};

// A client with real tabs, real settings on a throw-away store, and a real
// connection to a stand-in server on loopback that reads what is sent.
class InputLineFixture : public testing::Test, public ClientContext {
protected:
    void SetUp() override {
        ASSERT_TRUE(InitializeHtmlViewClass());
        CreateTabBar(tabs, &window, 345);
        ASSERT_TRUE(tabs.CreateTab("System"));
        ASSERT_TRUE(tabs.SwitchToTab(0));
        window.show();
        settings.LoadSettings();
        settings.Nick = "me";
        settings.CodePage = 65001;

        connection.InitConnection(&sink, 1348, 65001);
        ASSERT_EQ(connection.Connect("127.0.0.1", listener.port(), "me", "user", "Real", ""), 0);
        std::optional<test::LineSocket> accepted = listener.Accept();
        ASSERT_TRUE(accepted);
        server = std::move(*accepted);
        ASSERT_EQ(server.ReadLine(), "NICK me");
        ASSERT_EQ(server.ReadLine(), "USER user * 0 :Real");
        flags.isConnected = true;
    }

    TabSet& Tabs() override { return tabs; }
    IrcConnection& Connection() override { return connection; }
    ClientSettings& Settings() override { return settings; }
    ConnectionFlags& Flags() override { return flags; }
    QLineEdit& InputLine() override { return window.input; }
    QStringList& History() override { return history; }
    void StartTimer(ClientTimer, int) override {}
    void StopTimer(ClientTimer) override {}
    void Beep() override { ++beeps; }
    void PlayNewMessageSound() override {}
    void SaveSettings() override {}

    void Submit(const QString& text) {
        window.input.setText(text);
        SubmitInputLine(*this);
    }

    // Opens a tab and shows it, as the server's JOIN would.
    void Show(const QString& name) {
        tabs.CreateTab(name);
        tabs.ActivateTab(name);
    }

    // Every line written since the last call: a marker written straight to
    // the socket closes the batch, so nothing needs a time-out to prove that
    // no line was sent.
    std::vector<std::string> Sent() {
        connection.SendAll("MARKER\r\n", 8);
        std::vector<std::string> lines;
        for (;;) {
            std::optional<std::string> line = server.ReadLine();
            if (!line || *line == "MARKER")
                return lines;
            lines.push_back(*line);
        }
    }

    std::string TextOf(const QString& tabName) const {
        const int index = tabs.FindTab(tabName);
        if (index < 0)
            return "<no tab>";
        return tabs.TabViewAt(static_cast<std::uint32_t>(index))
            ->document()
            ->toPlainText()
            .replace(QChar(0xA0), u' ')
            .replace(u'\n', u'|')
            .toStdString();
    }

    TemporaryStore store;
    QStringList history = QStringList(kHistorySize, QString());
    TestWindow window{history};
    TabSet tabs{window};
    ClientSettings settings;
    ConnectionFlags flags;
    IgnoringSink sink;
    IrcConnection connection;
    test::LoopbackListener listener;
    test::LineSocket server;
    int beeps = 0;
};

} // namespace orvex
