// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the main window in both layouts after a short chat, and of a
// chat with formatting, links and a highlight, for the README:
// orvex_screenshots <folder>. Not a test; run by hand.
#include "platform/html/HtmlView.h"
#include "platform/store/RegistryKey.h"
#include "shell/ClientWindow.h"
#include "shell/MobileFrame.h"
#include "tests/platform/store/TemporaryStore.h"
#include "tests/support/DarkPalette.h"
#include "tests/support/NgircdServer.h"
#include "tests/support/ScriptedPeer.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPalette>

#include <cstdio>

namespace {

using namespace orvex;

// Each Shoot call starts a store and a local server of its own, connects a real window, plays a
// short talk with two scripted peers and saves a grab of the window. Steps are spaced by time:
// Serve runs the event loop for the given milliseconds, in which the window handles the server's
// replies before the next command. The palette belongs to the whole application and isn't set
// back, so main takes the light pictures first and the dark ones last.
void Serve(int ms) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The tests' dark theme, with the roles a picture of the whole window shows too.
QPalette WholeWindowDarkPalette() {
    QPalette dark = test::DarkPalette();
    dark.setColor(QPalette::AlternateBase, QColor(0x33, 0x33, 0x33));
    dark.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
    dark.setColor(QPalette::ButtonText, QColor(0xe0, 0xe0, 0xe0));
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0x6f, 0xb4));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::Link, QColor(0x7a, 0xb7, 0xff));
    return dark;
}

// Pictures are no reason to show notices on the desktop of whoever runs this.
class NoNotices final : public Notifier {
public:
    void Show(const QString&, const QString&, const QString&) override {}
    void SetActivation(std::function<void(const QString&)>) override {}
};

// What alice says: a plain chat, or one that shows formatting codes, links
// and the own nick.
void Chat(test::ScriptedPeer& alice, bool formatted) {
    if (!formatted) {
        alice.Send("PRIVMSG #orvex :hi, is the new build out?");
        return;
    }
    // The literals are split after some codes because a hex escape in C++ takes every hex digit
    // that follows: "\x02bold" would read the b as part of the number. "\x1Ditalic" needs no
    // split, as i isn't a hex digit. In "4,8" the first number is the text colour and the second
    // the background.
    alice.Send("PRIVMSG #orvex :\x02"
               "bold\x02, \x1Ditalic\x1D, \x1Funderlined\x1F, "
               "\x1Estruck\x1E, \x11mono\x11 and \x03"
               "4,8red on yellow\x0F");
    alice.Send("PRIVMSG #orvex :\x03"
               "12notes\x03 at https://www.example.org/notes and "
               "irc://127.0.0.1/#help");
    alice.Send("PRIVMSG #orvex :me: \x02"
               "can you look?\x02");
}

// What a picture of the Mobile layout shows: its list page or the chat.
enum class MobilePage { List, Chat };

bool Shoot(DeviceKind kind, const QString& file, bool formatted = false,
           MobilePage page = MobilePage::Chat) {
    // The store must exist before the settings are written, and the server before its port is
    // known. Locals go in reverse order, so the window is gone before either of them.
    TemporaryStore store;
    test::NgircdServer server;
    if (!server.IsRunning())
        return false;
    {
        RegistryKey key;
        key.WriteString(QStringLiteral("Server0"), QStringLiteral("127.0.0.1"));
        key.WriteNumber(QStringLiteral("Port0"), server.port());
        key.WriteNumber(QStringLiteral("CodePage0"), 65001);
        key.WriteString(QStringLiteral("Nick"), QStringLiteral("me"));
    }
    ClientServices services;
    services.notifier = std::make_unique<NoNotices>();
    ClientWindow window(kind, std::move(services));
    window.resize(240, 320);
    if (!window.Create())
        return false;
    // Desktop and Mobile are enlarged once the window is created; the other two kinds keep 240 by
    // 320.
    if (kind == DeviceKind::Desktop)
        window.resize(1000, 700);
    if (kind == DeviceKind::Mobile)
        window.resize(360, 720);
    window.show();
    window.RunCommand(CommandId::Connect);
    Serve(500);
    window.InputLine()->setText(QStringLiteral("/join orvex"));
    window.RunCommand(CommandId::SubmitInput);
    Serve(300);
    // The peers come only after the window's user has joined: whoever creates a channel becomes
    // its operator, which /voice needs. Alice must be in the channel by then too.
    test::ScriptedPeer alice;
    if (!alice.Register(server.port(), "alice"))
        return false;
    alice.Send("JOIN #orvex");
    test::ScriptedPeer bob;
    if (!bob.Register(server.port(), "bob"))
        return false;
    bob.Send("JOIN #orvex");
    Serve(200);
    window.InputLine()->setText(QStringLiteral("/topic #orvex Orvex: one client for phones and "
                                             "desktops | https://www.example.org/orvex"));
    window.RunCommand(CommandId::SubmitInput);
    window.InputLine()->setText(QStringLiteral("/voice alice"));
    window.RunCommand(CommandId::SubmitInput);
    Serve(200);
    Chat(alice, formatted);
    Serve(200);
    window.InputLine()->setText(QStringLiteral("yes, since this morning"));
    window.RunCommand(CommandId::SubmitInput);
    alice.Send("PRIVMSG #orvex :\x01"
               "ACTION downloads it\x01");
    alice.Send("PRIVMSG me :thanks!");
    Serve(400);
    // The private message just before is not for the channel, so the channel's tab is brought up
    // explicitly.
    window.Session().Tabs().Activate(QStringLiteral("#orvex"));
    // The kind is checked as well as the pointer, so a Mobile frame in a window of another kind is
    // left alone.
    if (MobileFrame* mobile = window.Mobile(); mobile != nullptr && kind == DeviceKind::Mobile) {
        // For the list page the loop goes back until GoBack returns false, however many pages deep
        // the window is.
        if (page == MobilePage::Chat)
            mobile->OpenChat(
                static_cast<std::uint32_t>(window.Session().Tabs().Find(QStringLiteral("#orvex"))));
        else
            while (mobile->GoBack()) {
            }
    }
    // Typed but not sent, so the picture has text in its input line.
    window.InputLine()->setText(QStringLiteral("enjoy"));
    Serve(1200);
    // The picture has to be taken before Quit; its result is kept to be returned after it.
    const bool saved = window.grab().save(file);
    window.RunCommand(CommandId::Quit);
    return saved;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // A wrong argument count ends the check before the view class is set up; a failure of either
    // gives exit code 2.
    if (argc != 2 || !InitializeHtmlViewClass()) {
        std::fprintf(stderr, "usage: orvex_screenshots <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const bool smartphone =
        Shoot(DeviceKind::Smartphone, folder + QStringLiteral("/main-smartphone.png"));
    const bool pocketPc =
        Shoot(DeviceKind::PocketPC, folder + QStringLiteral("/main-pocketpc.png"));
    // The second picture is tried only if the first was saved.
    const bool formatted =
        Shoot(DeviceKind::Smartphone, folder + QStringLiteral("/chat-formatted-smartphone.png"),
              true) &&
        Shoot(DeviceKind::PocketPC, folder + QStringLiteral("/chat-formatted-pocketpc.png"), true);
    const bool desktop = Shoot(DeviceKind::Desktop, folder + QStringLiteral("/main-desktop.png"));
    bool mobile = true;
    for (const bool dark : {false, true}) {
        if (dark)
            QApplication::setPalette(WholeWindowDarkPalette());
        const QString look = dark ? QStringLiteral("-dark.png") : QStringLiteral(".png");
        // The earlier result stands last, so a failure in the light round doesn't keep the dark
        // round from being taken. Within a round, a failed list picture skips the chat one.
        mobile = Shoot(DeviceKind::Mobile, folder + QStringLiteral("/mobile-list") + look, false,
                       MobilePage::List) &&
                 Shoot(DeviceKind::Mobile, folder + QStringLiteral("/mobile-chat") + look) &&
                 mobile;
    }
    const bool desktopDark =
        Shoot(DeviceKind::Desktop, folder + QStringLiteral("/main-desktop-dark.png"));
    // One failed picture is enough for exit code 1, though the groups after it were still tried.
    return smartphone && pocketPc && formatted && desktop && desktopDark && mobile ? 0 : 1;
}
