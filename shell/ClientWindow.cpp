// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ClientWindow.h"

#include "conversation/ChatLineFormat.h"
#include "conversation/views/TabBar.h"
#include "events/HandlerSupport.h"
#include "platform/notify/DesktopNotifier.h"
#include "platform/power/SleepInhibitor.h"
#include "platform/shell/BackKey.h"
#include "platform/shell/CommandActions.h"
#include "platform/shell/CommandChannel.h"
#include "platform/shell/SoftKeyBar.h"
#include "platform/shell/WindowKeyHook.h"
#include "platform/sound/NewMessageSound.h"
#include "platform/sound/SoundEffectPlayer.h"
#include "resources/TextId.h"
#include "settings/ClientSettings.h"
#include "resources/media/MediaResources.h"
#include "shell/DesktopFrame.h"
#include "shell/MobileFrame.h"
#include "shell/input/InputLine.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>

namespace orvex {
namespace {

// Builds the main window out of its parts, ties the connection's signals to the event handlers,
// and takes everything down once at the end. The constructor makes the members that need no
// widgets; Create then adds menus, input line and status tab, loads the settings and connects the
// signals last, so it has to succeed before the window is used. While running, each connection
// signal goes to its handler and then to FollowConnectionState, which brings keep-awake, menus and
// the desktop parts into line with the flags. DestroyWindow sets destroyed_, which later calls
// test before they touch tabs or desktop.
constexpr int kInputFontPixels = 12;

// The overload is picked by the pointer's type. Each service falls back separately, so a test that
// passes its own sound player and nothing else still gets the real keep-awake and notifier.
std::unique_ptr<SoundPlayer> OrDefault(std::unique_ptr<SoundPlayer> player) {
    return player ? std::move(player) : std::make_unique<SoundEffectPlayer>();
}

std::unique_ptr<KeepAwake> OrDefault(std::unique_ptr<KeepAwake> keepAwake) {
    return keepAwake ? std::move(keepAwake) : std::make_unique<SleepInhibitor>();
}

std::unique_ptr<Notifier> OrDefault(std::unique_ptr<Notifier> notifier) {
    return notifier ? std::move(notifier) : std::make_unique<DesktopNotifier>();
}

// The Mobile layout is the desktop's window with other pages: its dialogs,
// menus and keys are the desktop's.
DeviceKind FamilyOf(DeviceKind kind) {
    return kind == DeviceKind::Mobile ? DeviceKind::Desktop : kind;
}

} // namespace

ClientWindow::ClientWindow(DeviceKind kind, ClientServices services)
    : QWidget(nullptr), metrics_(FamilyOf(kind)), actions_(CommandActions::Of(this)),
      controller_(std::make_unique<ClientController>(static_cast<ClientHost&>(*this),
                                                     std::move(services.establishLink),
                                                     std::move(services.releaseLink),
                                                     services.quitWaitLimit)),
      tabs_(tabHost_, controller_->Session().Tabs()),
      desktop_(!IsHandheld(kind) ? std::make_unique<DesktopFrame>(*this) : nullptr),
      mobile_(!IsHandheld(kind) ? std::make_unique<MobileFrame>(*this) : nullptr),
      widthRule_(kind == DeviceKind::Mobile),
      sound_(OrDefault(std::move(services.sound))),
      keepAwake_(OrDefault(std::move(services.keepAwake))),
      notifier_(OrDefault(std::move(services.notifier))),
      openLink_(services.openLink ? std::move(services.openLink)
                                  : [](const QUrl& url) { QDesktopServices::openUrl(url); }) {
    setWindowTitle(QStringLiteral("Orvex"));
    UseOneLineForm(!IsHandheld(kind));
    Session().SetOpensTalksBehind(!IsHandheld(kind));
    Session().SetAnswersTextInStatus(!IsHandheld(kind));
    controller_->Session().SetReadableReplies(!IsHandheld(kind));
    setWindowIcon(QIcon(AppIconPath()));
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    CreateCommandActions();
    notifier_->SetActivation([this](const QString& tab) { ShowNotifiedTab(tab); });
}

ClientWindow::~ClientWindow() {
    DestroyWindow();
}

bool ClientWindow::Create() {
    new WindowKeyHook(
        this,
        [this](QKeyEvent* event) {
            // The keypad's Enter and arrows carry the keypad flag and still
            // count as plain keys.
            const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
            if (MobileShown())
                return mobile_->HandleKey(*event) ||
                       (event->type() == QEvent::KeyPress &&
                        TranslateAccelerator(event->key(), modifiers));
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
    // Before the first tab, whose lines its list shows.
    if (mobile_)
        mobile_->Create();
    CreateStatusTab();
    controller_->Start(metrics_.kind == DeviceKind::PocketPC);
    ApplyChatSettings();
    FollowInputLine();
    RefreshCommandStates();
    inputLine_->setFocus();
    FollowSession();
    if (desktop_) {
        desktop_->WireTabStrip();
        // A phone's window is its screen; a desktop's finds its own place.
        if (widthRule_.Mobile() && !widthRule_.FollowsWidth())
            setGeometry(screen()->availableGeometry());
        else
            desktop_->RestorePlacement(screen()->availableGeometry());
        widthRule_.Follow(width());
        ShowChosenLayout(false);
    }
    return true;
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
    connect(inputLine_, &QLineEdit::textChanged, this, &ClientWindow::RefreshCommandStates);
    connect(inputLine_, &QLineEdit::selectionChanged, this, &ClientWindow::RefreshCommandStates);
}

void ClientWindow::RefreshDesktop() {
    if (destroyed_ || !desktop_)
        return;
    if (MobileShown())
        mobile_->Refresh();
    else
        desktop_->Refresh();
}

void ClientWindow::ShowChosenLayout(bool fromDesktop) {
    const bool mobile = MobileShown();
    if (!mobile)
        mobile_->SetShown(false);
    desktop_->SetShown(!mobile);
    if (mobile)
        mobile_->SetShown(true, fromDesktop ? MobileFrame::Page::Chat : MobileFrame::Page::List);
    LayOut(contentsRect().width(), contentsRect().height());
}

void ClientWindow::CreateInputLine() {
    inputLine_ = new QLineEdit(this);
    inputLine_->setAccessibleName(tr("Message"));
    inputLine_->setAccessibleDescription(
        tr("Enter sends the line to the shown tab; a line starting with / is a command"));
    inputLine_->setFrame(true);
    // Until the first size notification places it, the Pocket PC line sits
    // one line higher, where that notification will put it.
    const int lines = metrics_.IsSmartphone() ? 1 : 2;
    const int lineHeight = metrics_.inputLineHeight;
    inputLine_->setGeometry(0, metrics_.clientSize.height() - lines * lineHeight,
                           metrics_.clientSize.width(), lineHeight);
    inputLine_->show();
    inputFont_ = QFont(QStringLiteral("Verdana"));
    inputFont_.setPixelSize(kInputFontPixels);
    inputFont_.setWeight(QFont::Normal);
    inputLine_->setFont(inputFont_);
    SetUpInputLine(*inputLine_, metrics_.kind);
}

void ClientWindow::CreateStatusTab() {
    CreateTabBar(tabs_, this, ControlId::TabStrip);
    Session().Tabs().Open(StatusTabName.toString());
    Session().Tabs().SwitchTo(0);
    ShowInStatusTab(*controller_, FormatInfoLine(LoadText(TextId::Welcome)));
}

void ClientWindow::ApplyChatSettings() {
    const ClientSettings& settings = Settings();
    ShowFormattingCodes(settings.ShowColours != 0);
    tabs_.SetLinesKept(settings.LinesKept);
    // A desktop keeps a rolling scrollback; a handheld's small memory the cycle.
    tabs_.SetScrollback(IsHandheld(metrics_.kind) ? 0 : settings.ScrollbackLines);
    UseTimeStampFormat(IsHandheld(metrics_.kind) ? QString() : settings.TimeStampFormat);
}

void ClientWindow::DestroyWindow() {
    if (destroyed_)
        return;
    destroyed_ = true;
    FollowKeepAwake();
    if (desktop_)
        desktop_->SavePlacement();
    controller_->Shutdown();
    hide();
}

// Only a quit ends the event loop. A window destroyed by its owner, after
// the loop or in a test, must leave the loops that still run alone: an exit
// without a running loop holds back every later nested one (menus, dialogs)
// in the thread.
void ClientWindow::EndProgram() {
    DestroyWindow();
    QCoreApplication::exit(0);
}

void ClientWindow::closeEvent(QCloseEvent* event) {
    // Closing the window by its frame ends the program like Quit does.
    if (!destroyed_)
        controller_->Quit(QString());
    event->accept();
}

// The Server menu (or the soft keys) and the sleep inhibitor follow the link
// however it moved (a command, an automatic retry, a failed attempt, a lost
// link); the Last Messages menu follows the typed lines.
void ClientWindow::FollowSession() {
    connect(&Session(), &ClientSession::linkStateChanged, this, [this] {
        RefreshCommandStates();
        FollowKeepAwake();
    });
    connect(&Session(), &ClientSession::recentLinesChanged, this,
            &ClientWindow::RefreshCommandStates);
}

// After every event, command and timer, the only ways the option can change
// without the link moving; the desktop's title, topic line and nick list
// follow here too.
void ClientWindow::FollowEachStep() {
    FollowKeepAwake();
    RefreshCommandStates();
    RefreshDesktop();
    FollowChannelListing();
}

// The inhibitor asks the bus only on a change. The Smartphone layout has no
// keep-awake at all (its form hides the option), whatever is stored.
void ClientWindow::FollowKeepAwake() {
    keepAwake_->SetHeld(!destroyed_ && !metrics_.IsSmartphone() && Session().IsConnected() &&
                        Settings().PreventSuspend != 0);
}

void ClientWindow::ShowNotice(const QString& tab, const QString& text) {
    notifier_->Show(tab, text, tab);
}

// The tab may have closed since; the window still comes to the front.
void ClientWindow::ShowNotifiedTab(const QString& tab) {
    if (destroyed_)
        return;
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    if (const int index = Session().Tabs().Find(tab); index >= 0)
        Session().Tabs().SwitchTo(static_cast<std::uint32_t>(index));
}

void ClientWindow::Beep() {
    QApplication::beep();
}

// However many messages a batch brings, it rings once.
void ClientWindow::PlayNewMessageSound() {
    const std::uint64_t batch = tabs_.BatchNumber();
    if (batch != 0 && batch == soundBatch_)
        return;
    soundBatch_ = batch;
    const ClientSettings& settings = Settings();
    orvex::PlayNewMessageSound(SoundSettings{settings.NewMsgSound != 0, settings.SndFile}, *sound_);
}

void ClientWindow::DeferredScroll() {
    tabs_.DeferredScroll();
}

} // namespace orvex
