// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/client/ClientController.h"

#include "conversation/ChatLineFormat.h"
#include "events/ConnectionEvents.h"
#include "events/EventIntake.h"
#include "events/HandlerSupport.h"
#include "events/SendQueueEvents.h"
#include "events/StrictTransport.h"
#include "events/WireText.h"
#include "irc/MemberList.h"
#include "platform/store/RegistryKey.h"
#include "platform/store/StoreNotices.h"
#include "platform/store/StorePaths.h"
#include "platform/text/CodePage.h"
#include "shell/client/NetworkSide.h"

namespace orvex {

// Runs the client's session between the network side and the host window. Start loads the traffic
// totals and the settings, then connects the connection's signals to handlers that work on this
// object. Shutdown closes the tabs and the connection and saves the totals. The connection, the
// settings and the members live in the NetworkSide made here, and the accessors hand out
// references into it. Trouble with the settings or the chat logs is told in the status tab and
// stops nothing.
ClientController::ClientController(ClientHost& host, DataConnection::Establish establishLink,
                                   DataConnection::Release releaseLink,
                                   std::chrono::milliseconds quitWaitLimit)
    : host_(host),
      network_(std::make_unique<NetworkSide>(std::move(establishLink), std::move(releaseLink))),
      chatLog_(ChatLogsFolderPath()), quitWaitLimit_(quitWaitLimit) {
    CreateTimers();
}

ClientController::~ClientController() {
    // Shutdown works through the network side and the session, so it runs here, while the members
    // still exist.
    Shutdown();
    for (auto& timer : timers_)
        timer->stop();
}

IrcConnection& ClientController::Connection() {
    return network_->connection;
}

ClientSettings& ClientController::Settings() {
    return network_->settings;
}

MemberList& ClientController::Members() {
    return network_->members;
}

// Call once: a second call would connect the lambdas again, and each signal would be handled
// twice. Settings that fail to load are reported, and the start goes on.
void ClientController::Start(bool pocketPc) {
    LoadTrafficTotals();
    ClientSettings& settings = Settings();
    settings.UseDeviceDefaults(pocketPc);
    if (!settings.LoadSettings())
        ShowStatusError(TextId::SettingsNotRead, settings.LastStoreError());
    ShowStoreNotices();
    WireConnection();
}

void ClientController::Shutdown() {
    if (shutDown_)
        return;
    // Set before the tabs close, so that LogLine drops whatever is shown from here on. A second
    // call, such as the destructor's, returns at once.
    shutDown_ = true;
    session_.Tabs().CloseAll();
    Connection().Close();
    session_.SetLink(LinkState::Offline);
    SaveTrafficTotals();
}

// Overwrites the live counters, so it has to run before any traffic is counted. The totals carry
// on from the stored ones, while the session counts start at zero.
void ClientController::LoadTrafficTotals() {
    RegistryKey key;
    TrafficCounters& traffic = Connection().Traffic();
    traffic.totalSent = key.ReadNumber(QStringLiteral("send"), 0);
    traffic.totalReceived = key.ReadNumber(QStringLiteral("recv"), 0);
    traffic.sessionSent = 0;
    traffic.sessionReceived = 0;
}

void ClientController::SaveTrafficTotals() {
    const TrafficCounters& traffic = Connection().Traffic();
    Settings().SaveTrafficTotals(traffic.totalSent, traffic.totalReceived);
}

void ClientController::WireConnection() {
    IrcConnection& connection = Connection();
    connection.SetRelayPrefixSource([this] { return RelayPrefixSize(*this); });
    connect(&connection, &IrcConnection::connected, this, [this] {
        handle::Connected(*this);
        host_.StepDone();
    });
    connect(&connection, &IrcConnection::messagesReceived, this,
            [this](const QList<IrcMessage>& batch) {
                HandleMessages(*this, batch);
                host_.StepDone();
            });
    connect(&connection, &IrcConnection::typedLinesHeld, this, [this](qsizetype waiting) {
        handle::TypedLinesHeld(*this, waiting);
        host_.StepDone();
    });
    connect(&connection, &IrcConnection::typedLinesUnsent, this,
            [this](qsizetype count) { handle::TypedLinesUnsent(*this, count); });
    connect(&connection, &IrcConnection::ended, this, [this](const ConnectionFailure& failure) {
        HandleEnding(failure);
        host_.StepDone();
    });
}

void ClientController::HandleEnding(const ConnectionFailure& failure) {
    handle::ConnectionEnded(*this, failure);
    // Trust is offered only after the ending has been handled, and only for a failure at the
    // Untrusted stage that RefusedUnderPolicy does not claim. For any other stage that check is
    // not even asked.
    if (failure.stage == ConnectionFailure::Stage::Untrusted &&
        !handle::RefusedUnderPolicy(*this, failure))
        OfferTrust(failure);
}

void ClientController::ShowStatusError(TextId text, const QString& reason) {
    ShowInStatusTab(*this, FormatSysLine(TextWith(text, {reason})));
}

void ClientController::SaveSettings() {
    ClientSettings& settings = Settings();
    // A failed save is reported and not tried again here. The store's notices are shown either
    // way.
    if (!settings.SaveSettings())
        ShowStatusError(TextId::SettingsNotSaved, settings.LastStoreError());
    ShowStoreNotices();
}

// Each said once, by whichever load or save comes after it: the keyring's
// failure, a damaged settings file set aside, a key file made private.
void ClientController::ShowStoreNotices() {
    for (const QString& notice : TakeStoreNotices())
        ShowInStatusTab(*this, FormatSysLine(notice));
}

// Logs go by the network's name once the server said it, else by the host.
// A failing log is said in "System" once; that line is logged no better, and
// the chat goes on.
void ClientController::LogLine(const QString& tab, const QString& fragment) {
    if (shutDown_ || Settings().ChatLogs == 0)
        return;
    // The name is raw bytes from the server, decoded with the code page of the settings. While it
    // is empty, lines go to the host's folder, so one connection can write to two folders.
    const QByteArray network = session_.Facts().server.network;
    const QString folder = network.isEmpty() ? Settings().CurrentConnectionParameters().server
                                             : BytesToWide(network, Settings().CodePage());
    const QString failure = chatLog_.Append(folder, tab, fragment);
    if (!failure.isEmpty())
        ShowStatusError(TextId::ChatLogNotWritten, failure);
}

bool ClientController::ConfirmSendLines(qsizetype lines, const QString& target) {
    return host_.ConfirmSendLines(lines, target);
}

} // namespace orvex
