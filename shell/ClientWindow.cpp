// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ClientWindow.h"

#include "conversation/ChatLineFormat.h"
#include "conversation/views/TabBar.h"
#include "events/ConnectionEvents.h"
#include "events/EventIntake.h"
#include "events/HandlerSupport.h"
#include "events/SendQueueEvents.h"
#include "events/WireText.h"
#include "irc/MemberList.h"
#include "platform/notify/DesktopNotifier.h"
#include "platform/power/SleepInhibitor.h"
#include "platform/shell/BackKey.h"
#include "platform/shell/CommandActions.h"
#include "platform/shell/CommandChannel.h"
#include "platform/shell/SoftKeyBar.h"
#include "platform/shell/WindowKeyHook.h"
#include "platform/sound/SoundEffectPlayer.h"
#include "platform/store/RegistryKey.h"
#include "platform/store/StorePaths.h"
#include "platform/text/CodePage.h"
#include "resources/TextId.h"
#include "resources/media/MediaResources.h"
#include "shell/DesktopFrame.h"
#include "shell/NetworkSide.h"
#include "shell/input/InputLine.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>

namespace orvex {
namespace {

constexpr int kInputFontPixels = 12;

std::unique_ptr<SoundPlayer> OrDefault(std::unique_ptr<SoundPlayer> player) {
    return player ? std::move(player) : std::make_unique<SoundEffectPlayer>();
}

std::unique_ptr<KeepAwake> OrDefault(std::unique_ptr<KeepAwake> keepAwake) {
    return keepAwake ? std::move(keepAwake) : std::make_unique<SleepInhibitor>();
}

std::unique_ptr<Notifier> OrDefault(std::unique_ptr<Notifier> notifier) {
    return notifier ? std::move(notifier) : std::make_unique<DesktopNotifier>();
}

} // namespace

ClientWindow::ClientWindow(DeviceKind kind, ClientServices services)
    : QWidget(nullptr), metrics_(kind), actions_(CommandActions::Of(this)),
      network_(std::make_unique<NetworkSide>(std::move(services.establishLink),
                                             std::move(services.releaseLink))),
      desktop_(kind == DeviceKind::Desktop ? std::make_unique<DesktopFrame>(*this) : nullptr),
      sound_(OrDefault(std::move(services.sound))),
      keepAwake_(OrDefault(std::move(services.keepAwake))),
      notifier_(OrDefault(std::move(services.notifier))), chatLog_(ChatLogsFolderPath()),
      openLink_(services.openLink ? std::move(services.openLink)
                                  : [](const QUrl& url) { QDesktopServices::openUrl(url); }),
      quitWaitLimit_(services.quitWaitLimit) {
    setWindowTitle(QStringLiteral("Orvex"));
    UseOneLineForm(kind == DeviceKind::Desktop);
    setWindowIcon(QIcon(AppIconPath()));
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    CreateTimers();
    CreateCommandActions();
    notifier_->SetActivation([this](const QString& tab) { ShowNotifiedTab(tab); });
}

ClientWindow::~ClientWindow() {
    DestroyWindow();
    for (auto& timer : timers_)
        timer->stop();
}

IrcConnection& ClientWindow::Connection() {
    return network_->connection;
}

ClientSettings& ClientWindow::Settings() {
    return network_->settings;
}

MemberList& ClientWindow::Members() {
    return network_->members;
}

bool ClientWindow::Create() {
    LoadTrafficTotals();
    new WindowKeyHook(
        this,
        [this](QKeyEvent* event) {
            // The keypad's Enter and arrows carry the keypad flag and still
            // count as plain keys.
            const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
            if (desktop_ && desktop_->PartHasKeys())
                return false;
            return event->type() == QEvent::KeyPress &&
                   TranslateAccelerator(event->key(), modifiers);
        },
        this);
    if (!(desktop_ ? CreateDesktopFrame() : CreateSoftKeys()))
        return false;
    metrics_.clientSize = contentsRect().size();
    CreateInputLine();
    CreateStatusTab();
    LoadSettingsIntoWindow();
    FollowInputLine();
    RefreshCommandStates();
    inputLine->setFocus();
    FollowSession();
    WireConnection();
    if (desktop_) {
        desktop_->WireTabStrip();
        desktop_->RestorePlacement(screen()->availableGeometry());
        RefreshDesktop();
    }
    return true;
}

void ClientWindow::LoadTrafficTotals() {
    RegistryKey key;
    TrafficCounters& traffic = Connection().Traffic();
    traffic.totalSent = key.ReadNumber(QStringLiteral("send"), 0);
    traffic.totalReceived = key.ReadNumber(QStringLiteral("recv"), 0);
    traffic.sessionSent = 0;
    traffic.sessionReceived = 0;
}

void ClientWindow::SaveTrafficTotals() {
    const TrafficCounters& traffic = Connection().Traffic();
    Settings().SaveTrafficTotals(traffic.totalSent, traffic.totalReceived);
}

bool ClientWindow::CreateSoftKeys() {
    if (SoftKeyBar::Create(this, SoftKeyBarId::MainWindow) == nullptr)
        return false;
    if (metrics_.IsSmartphone() && TakeOverBackKey(this, DeviceKind::Smartphone))
        connect(CommandChannel::Of(this), &CommandChannel::backKey, this,
                [this] { PassBackKeyOn(this); });
    return true;
}

bool ClientWindow::CreateDesktopFrame() {
    return desktop_->Create();
}

// The texts come from the layout's own menus first: a command named in
// several keeps the caption of its main menu.
void ClientWindow::CreateCommandActions() {
    if (desktop_) {
        for (MenuId menu : {MenuId::DesktopMenuBar, MenuId::ContextMenus, MenuId::TabContext,
                            MenuId::NickListContext})
            actions_->AddMenu(menu);
        actions_->AddKeys(AcceleratorTableId::DesktopWindow);
    } else {
        actions_->AddMenu(MenuId::MainWindow);
        actions_->AddMenu(MenuId::ContextMenus);
    }
    actions_->AddKeys(AcceleratorTableId::MainWindow);
    BindCommands();
    connect(actions_, &CommandActions::menuOpening, this, &ClientWindow::RefreshCommandStates);
}

// What the edit commands and Add to Macros may do changes with every edit.
void ClientWindow::FollowInputLine() {
    connect(inputLine, &QLineEdit::textChanged, this, &ClientWindow::RefreshCommandStates);
    connect(inputLine, &QLineEdit::selectionChanged, this, &ClientWindow::RefreshCommandStates);
}

void ClientWindow::RefreshDesktop() {
    if (desktop_ && !destroyed_)
        desktop_->Refresh();
}

void ClientWindow::CreateInputLine() {
    inputLine = new QLineEdit(this);
    inputLine->setFrame(true);
    // Until the first size notification places it, the Pocket PC line sits
    // one line higher, where that notification will put it.
    const int lines = metrics_.IsSmartphone() ? 1 : 2;
    const int lineHeight = metrics_.inputLineHeight;
    inputLine->setGeometry(0, metrics_.clientSize.height() - lines * lineHeight,
                           metrics_.clientSize.width(), lineHeight);
    inputLine->show();
    inputFont = QFont(QStringLiteral("Verdana"));
    inputFont.setPixelSize(kInputFontPixels);
    inputFont.setWeight(QFont::Normal);
    inputLine->setFont(inputFont);
    SetUpInputLine(*inputLine, metrics_.kind);
}

void ClientWindow::CreateStatusTab() {
    CreateTabBar(tabs, this, ControlId::TabStrip);
    session.Tabs().Open(StatusTabName.toString());
    session.Tabs().SwitchTo(0);
    ShowInStatusTab(*this, FormatInfoLine(LoadText(TextId::Welcome)));
}

void ClientWindow::LoadSettingsIntoWindow() {
    ClientSettings& settings = Settings();
    settings.UseDeviceDefaults(metrics_.kind == DeviceKind::PocketPC);
    if (!settings.LoadSettings())
        ShowStatusError(TextId::SettingsNotRead, settings.LastStoreError());
    ShowSecretStoreNotice();
    ApplyChatSettings();
}

void ClientWindow::ApplyChatSettings() {
    const ClientSettings& settings = Settings();
    ShowFormattingCodes(settings.ShowColours != 0);
    tabs.SetLinesKept(settings.LinesKept);
}

// Said once per run, by whichever load or save met the keyring's failure.
void ClientWindow::ShowSecretStoreNotice() {
    const QString notice = TakeSecretStoreNotice();
    if (!notice.isEmpty())
        ShowInStatusTab(*this, FormatSysLine(notice));
}

void ClientWindow::WireConnection() {
    IrcConnection& connection = Connection();
    connection.SetRelayPrefixSource([this] { return RelayPrefixSize(*this); });
    connect(&connection, &IrcConnection::connected, this, [this] {
        handle::Connected(*this);
        FollowEachStep();
    });
    connect(&connection, &IrcConnection::messagesReceived, this,
            [this](const QList<IrcMessage>& batch) {
                HandleMessages(*this, batch);
                FollowEachStep();
            });
    connect(&connection, &IrcConnection::typedLinesHeld, this, [this](qsizetype waiting) {
        handle::TypedLinesHeld(*this, waiting);
        FollowEachStep();
    });
    connect(&connection, &IrcConnection::typedLinesUnsent, this,
            [this](qsizetype count) { handle::TypedLinesUnsent(*this, count); });
    connect(&connection, &IrcConnection::ended, this, [this](const ConnectionFailure& failure) {
        HandleEnding(failure);
        FollowEachStep();
    });
}

void ClientWindow::ShowStatusError(TextId text, const QString& reason) {
    ShowInStatusTab(*this, FormatSysLine(TextWith(text, {reason})));
}

void ClientWindow::SaveSettings() {
    ClientSettings& settings = Settings();
    if (!settings.SaveSettings())
        ShowStatusError(TextId::SettingsNotSaved, settings.LastStoreError());
    ShowSecretStoreNotice();
}

void ClientWindow::DestroyWindow() {
    if (destroyed_)
        return;
    destroyed_ = true;
    FollowKeepAwake();
    if (desktop_)
        desktop_->SavePlacement();
    session.Tabs().CloseAll();
    Connection().Close();
    session.SetLink(LinkState::Offline);
    SaveTrafficTotals();
    hide();
}

void ClientWindow::closeEvent(QCloseEvent* event) {
    // Closing the window by its frame ends the program like Quit does.
    if (!destroyed_)
        QuitSequence();
    event->accept();
}

void ClientWindow::HandleEnding(const ConnectionFailure& failure) {
    handle::ConnectionEnded(*this, failure);
    if (failure.stage == ConnectionFailure::Stage::Untrusted)
        OfferTrust(failure);
}

// The Server menu (or the soft keys) and the sleep inhibitor follow the link
// however it moved (a command, an automatic retry, a failed attempt, a lost
// link); the Last Messages menu follows the typed lines.
void ClientWindow::FollowSession() {
    connect(&session, &ClientSession::linkStateChanged, this, [this] {
        RefreshCommandStates();
        FollowKeepAwake();
    });
    connect(&session, &ClientSession::recentLinesChanged, this,
            &ClientWindow::RefreshCommandStates);
}

// After every event, command and timer, the only ways the option can change
// without the link moving; the desktop's title, topic line and nick list
// follow here too.
void ClientWindow::FollowEachStep() {
    FollowKeepAwake();
    RefreshCommandStates();
    RefreshDesktop();
}

// The inhibitor asks the bus only on a change. The Smartphone layout has no
// keep-awake at all (its form hides the option), whatever is stored.
void ClientWindow::FollowKeepAwake() {
    keepAwake_->SetHeld(!destroyed_ && !metrics_.IsSmartphone() && session.IsConnected() &&
                        Settings().PreventSuspend != 0);
}

// Logs go by the network's name once the server said it, else by the host.
// A failing log is said in "System" once; that line is logged no better, and
// the chat goes on.
void ClientWindow::LogLine(const QString& tab, const QString& fragment) {
    if (destroyed_ || Settings().ChatLogs == 0)
        return;
    const QByteArray network = session.Facts().server.network;
    const QString folder = network.isEmpty() ? Settings().CurrentConnectionParameters().server
                                             : BytesToWide(network, Settings().CodePage);
    const QString failure = chatLog_.Append(folder, tab, fragment);
    if (!failure.isEmpty())
        ShowStatusError(TextId::ChatLogNotWritten, failure);
}

void ClientWindow::Beep() {
    QApplication::beep();
}

} // namespace orvex
