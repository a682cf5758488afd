// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/input/RunLinePlan.h"

#include "conversation/ChatLineFormat.h"
#include "conversation/TabList.h"
#include "events/ClientContext.h"
#include "events/ClientSession.h"
#include "events/IgnoreList.h"
#include "events/WireText.h"
#include "irc/IrcConnection.h"
#include "resources/TextId.h"
#include "shell/input/OutgoingMessage.h"

#include <QLineEdit>

namespace orvex {
namespace {

constexpr char kCtcpDelimiter = '\x01';

using Verb = SendCommand::Verb;
using OneText = int (IrcConnection::*)(std::string_view);
using TwoTexts = int (IrcConnection::*)(std::string_view, std::string_view);

// The connection's formatter for each verb: of one argument or of two.
struct Formatter {
    Verb verb;
    OneText one;
    TwoTexts two;
};

constexpr Formatter kFormatters[] = {
    {Verb::Away, &IrcConnection::SendAway, nullptr},
    {Verb::Join, &IrcConnection::SendJoin, nullptr},
    {Verb::Nick, &IrcConnection::SendNick, nullptr},
    {Verb::Part, &IrcConnection::SendPart, nullptr},
    {Verb::Topic, nullptr, &IrcConnection::SendTopic},
    {Verb::QueryTopic, &IrcConnection::QueryTopic, nullptr},
    {Verb::Whois, &IrcConnection::SendWhois, nullptr},
    {Verb::Mode, nullptr, &IrcConnection::SendMode},
    {Verb::UserMode, &IrcConnection::SendUserMode, nullptr},
    {Verb::Ctcp, nullptr, &IrcConnection::SendPrivmsg},
    {Verb::Raw, &IrcConnection::SendRaw, nullptr},
};

// False when the line was too long to go out.
bool SendToServer(ClientContext& context, const SendCommand& send) {
    QByteArrayList wire;
    for (const QString& argument : send.arguments)
        wire.append(ConvertToWire(context, argument));
    // A CTCP request is a message between two markers.
    if (send.verb == Verb::Ctcp)
        wire[1] = kCtcpDelimiter + wire[1] + kCtcpDelimiter;
    IrcConnection& connection = context.Connection();
    for (const Formatter& formatter : kFormatters) {
        if (formatter.verb != send.verb)
            continue;
        const int sent = formatter.one != nullptr
                             ? (connection.*formatter.one)(Bytes(wire.at(0)))
                             : (connection.*formatter.two)(Bytes(wire.at(0)), Bytes(wire.at(1)));
        return sent != IrcConnection::kTooLong;
    }
    return true;
}

struct StepRunner {
    ClientContext& context;
    QLineEdit& line;
    // A line was too long to send: said where the user typed it, and the
    // typed line stays to be shortened.
    bool& refused;

    void Refuse() const {
        if (refused)
            return;
        refused = true;
        TabList& tabs = context.Session().Tabs();
        tabs.AppendLine(tabs.CurrentName(), FormatSysLine(LoadText(TextId::LineTooLong)));
    }

    void operator()(const RecordLine& step) const { context.Session().RecordLine(step.text); }
    void operator()(const SendCommand& step) const {
        const IrcConnection::TypedLines typed(context.Connection());
        if (!SendToServer(context, step))
            Refuse();
    }
    void operator()(const SendText& step) const {
        const IrcConnection::TypedLines typed(context.Connection());
        if (!SendAndShow(context, step))
            Refuse();
    }
    void operator()(const ShowOwnLine& step) const {
        const bool info = step.look == ShowOwnLine::Look::Info;
        context.Session().Tabs().AppendLine(step.tab, info ? FormatInfoLine(step.text)
                                                           : FormatSysLine(step.text));
    }
    void operator()(const OpenTab& step) const {
        TabList& tabs = context.Session().Tabs();
        tabs.Open(step.text);
        tabs.TakeOver(step.text);
        tabs.Activate(step.text);
    }
    void operator()(const CloseTab& step) const {
        TabList& tabs = context.Session().Tabs();
        tabs.Close(step.text);
        tabs.Activate(StatusTabName.toString());
    }
    void operator()(const RequestNick& step) const {
        context.Session().Facts().requestedNick = step.text;
    }
    void operator()(const IgnoreMask& step) const {
        if (AddIgnoredMask(context.Settings(), step.text))
            context.SaveSettings();
    }
    void operator()(const UnignoreMask& step) const {
        if (RemoveIgnoredMask(context.Settings(), step.text))
            context.SaveSettings();
    }
    void operator()(const AskToSendLines& step) const {
        if (!context.ConfirmSendLines(step.lines.size(), step.target))
            return;
        // The question let the event loop run: the tab or the link may be gone.
        RunLinePlan({context, line}, PlanAnsweredPaste(step.lines, FactsOf(context, step.target)));
    }
    void operator()(const CloseShownTab&) const { context.CloseShownTab(); }
    void operator()(const QuitProgram& step) const { context.Quit(step.text); }
};

void EndLine(InputLineContext input, LineEnd end) {
    switch (end) {
    case LineEnd::Cleared:
        input.line.clear();
        break;
    case LineEnd::Rejected:
        input.context.Beep();
        break;
    case LineEnd::Dropped:
        break;
    }
}

bool HandsOverTheWindow(const LineStep& step) {
    return std::holds_alternative<CloseShownTab>(step) || std::holds_alternative<QuitProgram>(step);
}

} // namespace

LineFacts FactsOf(ClientContext& context, const QString& shownTab) {
    const ClientSession& session = context.Session();
    const TabList& tabs = session.Tabs();
    return {
        .shownTab = shownTab,
        .channelTypes = session.Facts().server.channelTypes,
        // A tab left behind by another server is not connected to this one.
        .connected = session.IsConnected() && !tabs.IsLeftBehind(shownTab),
        .findTab = [&tabs](const QString& name) { return tabs.Find(name); },
        .tabsFull = tabs.IsFull(),
        .ignoredMasks = IgnoredMasks(context.Settings()),
        .answersTextInStatus = session.AnswersTextInStatus(),
    };
}

void RunLinePlan(InputLineContext input, const LinePlan& plan) {
    bool refused = false;
    const StepRunner run{input.context, input.line, refused};
    const auto end = [&] { return refused ? LineEnd::Dropped : plan.end; };
    for (const LineStep& step : plan.steps) {
        // The window may be gone when these return: the line is ended first.
        if (HandsOverTheWindow(step)) {
            EndLine(input, end());
            std::visit(run, step);
            return;
        }
        std::visit(run, step);
        // What comes after a line that could not go out assumes it went.
        if (refused)
            break;
    }
    EndLine(input, end());
}

} // namespace orvex
