// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversation/views/TabSet.h"
#include "platform/html/HtmlView.h"
#include "platform/net/Tick.h"
#include "platform/power/KeepAwake.h"
#include "platform/sound/SoundPlayer.h"
#include "platform/store/RegistryKey.h"
#include "settings/ClientSettings.h"
#include "shell/ClientWindow.h"
#include "tests/platform/store/TemporaryStore.h"
#include "tests/support/LineSocket.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvex::test {

struct SoundLog {
    QStringList played; // "file:<path>" or "built-in"
};

class RecordingSound final : public SoundPlayer {
public:
    explicit RecordingSound(SoundLog& log) : log_(log) {}
    void PlayFile(const QString& path) override { log_.played << QStringLiteral("file:") + path; }
    void PlayBuiltIn() override { log_.played << QStringLiteral("built-in"); }

private:
    SoundLog& log_;
};

struct KeepAwakeLog {
    bool held = false;
    int changes = 0;
};

class RecordingKeepAwake final : public KeepAwake {
public:
    explicit RecordingKeepAwake(KeepAwakeLog& log) : log_(log) {}
    void SetHeld(bool held) override {
        log_.changes += held != log_.held;
        log_.held = held;
    }

private:
    KeepAwakeLog& log_;
};

struct NotifierLog {
    QStringList shown; // "title|body|key"
    std::function<void(const QString& key)> activate;
};

class RecordingNotifier final : public Notifier {
public:
    explicit RecordingNotifier(NotifierLog& log) : log_(log) {}
    void Show(const QString& title, const QString& body, const QString& key) override {
        log_.shown << title + u'|' + body + u'|' + key;
    }
    void SetActivation(std::function<void(const QString& key)> activated) override {
        log_.activate = std::move(activated);
    }

private:
    NotifierLog& log_;
};

// The tick the keep-alive reads, moved by the tests.
inline std::atomic<std::uint32_t> testTick{1000};
inline std::uint32_t TestTick() {
    return testTick.load();
}

inline constexpr int kEventLimitMs = static_cast<int>(kEventLimit.count());

inline bool ProcessEventsUntil(const std::function<bool()>& done, int ms = kEventLimitMs) {
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// The window's connection comes up on its event loop, so the window must be
// served while the stand-in server waits for the connection.
inline std::optional<LineSocket> AcceptServing(LoopbackListener& listener, int ms = kEventLimitMs) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        if (std::optional<LineSocket> accepted = listener.Accept(std::chrono::milliseconds(20)))
            return accepted;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return std::nullopt;
}

// Every line the client wrote before it answered a PING sent now, while the
// window is served; nothing when no answer came. A check that some line was
// never written then waits for an event instead of for a while.
inline std::optional<std::vector<std::string>> LinesBeforePong(LineSocket& server) {
    static int marks = 0;
    const std::string token = "mark-" + std::to_string(++marks);
    server.SendLine("PING :" + token);
    std::vector<std::string> lines;
    bool answered = false;
    ProcessEventsUntil([&] {
        while (!answered) {
            std::optional<std::string> line = server.ReadLine(0ms);
            if (!line)
                break;
            answered = line->starts_with("PONG") && line->ends_with(token);
            if (!answered)
                lines.push_back(std::move(*line));
        }
        return answered;
    });
    return answered ? std::optional(lines) : std::nullopt;
}

// The values a first start would find, written before the window loads them:
// slot 0 points at the test's server.
struct StoredSettings {
    QString server = QStringLiteral("127.0.0.1");
    std::uint32_t port = 6667;
    std::uint32_t codePage = 65001;
    QString nick = QStringLiteral("me");
    std::uint32_t newMsgSound = 0;
    std::optional<std::uint32_t> preventSuspend = 1; // nothing: not stored
    std::uint32_t tls = 0;
};

// Puts the first network and the options into the store, as a user would
// in Preferences; whatever else the test planted before stays.
inline void WriteStore(const StoredSettings& stored) {
    ClientSettings settings;
    ASSERT_TRUE(settings.LoadSettings()) << settings.LastStoreError().toStdString();
    Network& first = settings.Networks.at(0);
    FirstServer(first).host = stored.server;
    FirstServer(first).port = static_cast<std::uint16_t>(stored.port);
    FirstServer(first).tls = stored.tls != 0;
    first.codePage = stored.codePage;
    settings.Nick = stored.nick;
    settings.NewMsgSound = stored.newMsgSound;
    settings.PreventSuspend = stored.preventSuspend.value_or(0);
    ASSERT_TRUE(settings.SaveSettings()) << settings.LastStoreError().toStdString();
    if (!stored.preventSuspend) {
        RegistryKey key;
        ASSERT_TRUE(key.Remove(QStringLiteral("PreventSuspend")) && key.Commit());
    }
}

// A real main window on a store of its own, with the sound and the
// keep-awake recorded instead of played.
class WindowFixture : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(InitializeHtmlViewClass()); }
    void TearDown() override {
        SetTickSource(nullptr);
        TakeQuitRequest();
    }

    // A test that quits asks the application's loop to end while none runs;
    // the request would stay and end every later nested loop (menus,
    // dialogs) of the same process at once. One turn of the loop takes it.
    static void TakeQuitRequest() {
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
    }

    void Build(DeviceKind kind = DeviceKind::PocketPC, StoredSettings stored = {},
               ClientServices services = {}) {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(store.Path() + QStringLiteral("/run")));
        WriteStore(stored);
        services.sound = std::make_unique<RecordingSound>(sounds);
        services.keepAwake = std::make_unique<RecordingKeepAwake>(keepAwake);
        services.notifier = std::make_unique<RecordingNotifier>(notices);
        window = std::make_unique<ClientWindow>(kind, std::move(services));
        window->resize(240, 320);
        ASSERT_TRUE(window->Create());
        window->show();
        QCoreApplication::processEvents();
    }

    // Everything the tab's view shows, as plain text.
    QString TextOf(const QString& tab) const {
        const int index = window->Session().Tabs().Find(tab);
        if (index < 0)
            return {};
        const HtmlView* view = window->Tabs().PaneAt(static_cast<std::size_t>(index)).view.window;
        return view ? view->toPlainText() : QString();
    }

    bool TabShows(const QString& tab, const QString& text) const {
        return TextOf(tab).contains(text);
    }

    bool WaitForLine(const QString& tab, const QString& text, int ms = kEventLimitMs) {
        return ProcessEventsUntil([&] { return TabShows(tab, text); }, ms);
    }

    void Type(const QString& line) {
        window->InputLine()->setText(line);
        window->Choose(CommandId::SubmitInput); // Enter's action
    }

    // Sets the tick source once, then moves time.
    void UseTestTick(std::uint32_t now) {
        testTick = now;
        SetTickSource(TestTick);
    }

    TemporaryStore store;
    SoundLog sounds;
    KeepAwakeLog keepAwake;
    NotifierLog notices;
    std::unique_ptr<ClientWindow> window;
};

} // namespace orvex::test
