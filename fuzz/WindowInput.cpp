// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/WindowInput.h"

#include "conversation/views/TabSet.h"
#include "events/EventIntake.h"
#include "irc/MemberList.h"
#include "irc/MessageReader.h"
#include "platform/html/HtmlView.h"
#include "settings/ClientSettings.h"
#include "shell/ClientWindow.h"

#include <QApplication>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace orvex::fuzz {
namespace {

// Runs fuzzer bytes through a real offscreen window that is built once and shared by the whole
// run. An input first resets the tabs, members and session, then is cut into receives, read into
// messages and handled by the intake. The window's invariants are tested after each receive, so a
// failure stops at the receive that caused it. Whatever the reset leaves alone carries over to the
// next input.
constexpr std::size_t kLargestReceive = 64 * 1024;

// One class serves as three services, but the window's services own them through separate
// pointers, so three instances are made.
class Silent final : public SoundPlayer, public KeepAwake, public Notifier {
public:
    void PlayFile(const QString&) override {}
    void PlayBuiltIn() override {}
    void SetHeld(bool) override {}
    void Show(const QString&, const QString&, const QString&) override {}
    void SetActivation(std::function<void(const QString&)>) override {}
};

// One application and one window for the whole run, on settings of their
// own: a fuzzer must never touch the user's.
struct Environment {
    // The order matters: Qt chooses its platform plugin while the application is constructed, so
    // the environment variables have to be set before that.
    Environment() {
        for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
            qputenv(folder, QFile::encodeName(home.path()));
        qputenv("QT_QPA_PLATFORM", "offscreen");
        if (QApplication::instance() == nullptr)
            application = std::make_unique<QApplication>(argc, argv);
        if (!InitializeHtmlViewClass())
            std::abort();
        ClientServices services;
        services.sound = std::make_unique<Silent>();
        services.keepAwake = std::make_unique<Silent>();
        services.notifier = std::make_unique<Silent>();
        window = std::make_unique<ClientWindow>(DeviceKind::PocketPC, std::move(services));
        if (!window->Create())
            std::abort();
        // Taken once the window exists; later checks compare the setting with this value to see
        // that server input did not change it.
        storedNick = window->Settings().Nick;
    }

    // As after a successful connect, with only "System" open.
    void Reset() {
        TabList& tabs = window->Session().Tabs();
        // Closing from the end keeps tab 0, the status tab, for last and leaves the other indices
        // unmoved.
        while (tabs.Count() > 1)
            tabs.Close(tabs.NameAt(tabs.Count() - 1));
        window->Session().Tabs().SwitchTo(0);
        window->Members().Clear();
        window->Session().BeginAttempt(storedNick);
        window->Session().SetLink(LinkState::Connected);
    }

    bool KeepsItsPromises() const {
        const TabList& tabs = window->Session().Tabs();
        if (tabs.Count() < 1 || tabs.Count() > MaxTabs || tabs.NameAt(0) != StatusTabName ||
            tabs.CurrentIndex() >= tabs.Count() || window->Settings().Nick != storedNick)
            return false;
        QSet<QString> names;
        for (std::uint32_t i = 0; i < tabs.Count(); ++i) {
            // Names are compared case-folded, so "#Chan" and "#chan" count as the same tab.
            const QString folded = tabs.NameAt(i).toCaseFolded();
            if (folded.isEmpty() || names.contains(folded))
                return false;
            names.insert(folded);
        }
        return true;
    }

    // Members are destroyed in reverse order: the window goes before the application, and the
    // folder last. QApplication keeps references to argc and argv, so they must outlive it and are
    // members too.
    QTemporaryDir home;
    int argc = 1;
    char name[16] = "orvex-fuzz";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> application;
    std::unique_ptr<ClientWindow> window;
    QString storedNick;
};

Environment& Shared() {
    static Environment environment;
    return environment;
}

} // namespace

bool FeedWindowInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return true;
    Environment& environment = Shared();
    environment.Reset();
    // A first byte of 0 gives receives of 1 byte, 255 gives 1021. The added 1 keeps the step above
    // zero, without which the loop would not advance.
    const std::size_t receiveSize = std::min<std::size_t>(1 + data[0] * 4u, kLargestReceive);
    // A new reader per input, so an unfinished line cannot run into the next input.
    MessageReader reader;
    for (std::size_t at = 1; at < size; at += receiveSize) {
        QByteArray receive(reinterpret_cast<const char*>(data + at),
                           static_cast<qsizetype>(std::min(receiveSize, size - at)));
        HandleMessages(environment.window->Controller(), reader.Read(receive));
        if (!environment.KeepsItsPromises())
            return false;
    }
    return true;
}

} // namespace orvex::fuzz
