// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/StrictTransport.h"

#include "conversation/ChatLineFormat.h"
#include "events/ClientContext.h"
#include "events/HandlerSupport.h"
#include "irc/Capabilities.h"
#include "irc/ConnectionFailure.h"
#include "irc/IrcConnection.h"
#include "resources/TextId.h"
#include "resources/TimerId.h"
#include "settings/ClientSettings.h"

namespace orvex::handle {
namespace {

// The next attempt goes at once, and over TLS: the settings now send it
// there.
void ReconnectOverTls(ClientContext& context) {
    // The old connection is closed before the timer starts, and its keep-alive stops with it. The
    // delay is 0 in place of the usual reconnect wait.
    context.Connection().Close();
    context.Session().SetLink(LinkState::Offline);
    context.StopTimer(TimerId::KeepAlive);
    context.StartTimer(TimerId::Reconnect, 0);
}

} // namespace

bool StrictTransportOffered(ClientContext& context, const QMap<QByteArray, QByteArray>& offered) {
    const auto sts = offered.constFind("sts");
    if (sts == offered.cend())
        return false;
    // What counts in the offer depends on the link: over TLS only the duration is used, in clear
    // text only the port.
    const StsOffer offer = ParseStsOffer(*sts);
    ClientSettings& settings = context.Settings();
    const ConnectionParameters parameters = settings.CurrentConnectionParameters();
    if (parameters.tls) {
        // Over TLS the port is the one this connection took.
        if (!offer.duration)
            return false;
        settings.KeepStsPolicy(parameters.server, static_cast<std::uint16_t>(parameters.port),
                               *offer.duration);
        context.SaveSettings();
        // False although a policy was kept: this connection is the right one already, and the
        // capability negotiation goes on.
        return false;
    }
    if (!offer.port)
        return false;
    // Must come before the reconnect, since the next attempt takes its port and TLS from the
    // settings.
    settings.UpgradeThisRun(parameters.server, *offer.port);
    ShowInStatusTab(context,
                    FormatSysLine(TextWith(TextId::StrictTransportUpgrade,
                                           {parameters.server, QString::number(*offer.port)})));
    ReconnectOverTls(context);
    // On true, Offered and NewlyOffered stop without requesting capabilities, as the connection is
    // closed by now.
    return true;
}

bool RefusedUnderPolicy(ClientContext& context, const ConnectionFailure& failure) {
    const ConnectionParameters parameters = context.Settings().CurrentConnectionParameters();
    // Both must hold: a failure at another stage returns false even under a policy, and so does an
    // untrusted certificate without one.
    if (!parameters.strictTransport || failure.stage != ConnectionFailure::Stage::Untrusted)
        return false;
    ShowInStatusTab(context,
                    FormatSysLine(TextWith(TextId::StrictTransportUntrusted, {parameters.server})));
    return true;
}

} // namespace orvex::handle
