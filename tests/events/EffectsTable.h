// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversation/ChatLineFormat.h"
#include "conversation/LineTime.h"
#include "events/ChannelEvents.h"
#include "events/ChannelReplies.h"
#include "events/ClientSession.h"
#include "events/ConnectionEvents.h"
#include "events/MessageEvents.h"
#include "events/NumericReplies.h"
#include "irc/MemberList.h"
#include "irc/MessageParser.h"

#include <gtest/gtest.h>

#include <string>

namespace orvex {

// GoogleTest calls this overload to print an effect when a comparison fails. Each effect is named
// by its position in the variant, counted from zero, and a shown line adds its tab and text, which
// is usually what differs.
inline void PrintTo(const Effect& effect, std::ostream* out) {
    *out << "effect " << effect.index();
    if (const ShowLine* line = std::get_if<ShowLine>(&effect))
        *out << " in " << line->tab.toStdString() << ": " << line->fragment.toStdString();
}

// What a received message does, decided from the message and the facts
// alone: no socket, no window. The user is "me" in "#chan" (with alice and
// bob) and "#two" (with bob); "System", "#chan" and "#two" have tabs.
class EffectsTable : public testing::Test {
protected:
    // The order of the tabs matters to tests that expect a list of channels, such as "#chan"
    // before "#two" on a rejoin. alice is missing from "#two", so a test can tell a member of one
    // channel from a member of both.
    void SetUp() override {
        for (const char* tab : {"System", "#chan", "#two"})
            ASSERT_TRUE(session.Tabs().Open(tab));
        session.Facts().ownNick = "me";
        for (const char* nick : {"me", "alice", "bob"})
            members.Add(nick, "#chan");
        for (const char* nick : {"me", "bob"})
            members.Add(nick, "#two");
    }

    using NumericHandler = Effects (*)(const inbound::Numeric&, const HandlerFacts&);

    // A numeric goes to `numeric`, any other message to the handler of its type.
    Effects Handled(const std::string& line, NumericHandler numeric = nullptr) {
        // Goes through the real parser, so a row is written just as the line would arrive, without
        // its line ending.
        const std::optional<IrcMessage> message = ParseMessage(QByteArrayView(line));
        EXPECT_TRUE(message) << line;
        // Built anew for each line, so facts that a test changes between two tables are seen by
        // the next one.
        const HandlerFacts facts{session, members, Decode{65001}, highlightWords};
        // The type of the message picks the branch at compile time. A new message type whose
        // handler returns effects needs its own branch here, or its rows end in the failure below.
        const auto handle = [&](const auto& typed) -> Effects {
            using Type = std::decay_t<decltype(typed)>;
            if constexpr (std::is_same_v<Type, inbound::Join>)
                return handle::Join(typed, facts);
            else if constexpr (std::is_same_v<Type, inbound::Part>)
                return handle::PartChannel(typed, facts);
            else if constexpr (std::is_same_v<Type, inbound::Kick>)
                return handle::Kick(typed, facts);
            else if constexpr (std::is_same_v<Type, inbound::Quit>)
                return handle::Quit(typed, facts);
            else if constexpr (std::is_same_v<Type, inbound::NickChange>)
                return handle::NickChange(typed, facts);
            else if constexpr (std::is_same_v<Type, inbound::Names>)
                return handle::Names(typed, facts);
            else if constexpr (std::is_same_v<Type, inbound::Mode>)
                return handle::Mode(typed, facts);
            else if constexpr (std::is_same_v<Type, inbound::Topic>)
                return handle::Topic(typed, facts);
            else if constexpr (std::is_same_v<Type, inbound::TopicReply>)
                return handle::TopicReply(typed, facts);
            else if constexpr (std::is_same_v<Type, inbound::Privmsg>)
                return handle::Privmsg(typed, facts);
            else if constexpr (std::is_same_v<Type, inbound::Notice>)
                return handle::Notice(typed, facts);
            else if constexpr (std::is_same_v<Type, inbound::Invite>)
                return handle::Invite(typed, facts);
            else if constexpr (std::is_same_v<Type, inbound::Ping>)
                return handle::Ping(typed, facts);
            else if constexpr (std::is_same_v<Type, inbound::Welcome>)
                return handle::Welcome(typed, facts);
            else if constexpr (std::is_same_v<Type, inbound::ServerSupport>)
                return handle::ServerOptions(typed, facts);
            else if constexpr (std::is_same_v<Type, inbound::HostChange>)
                return handle::HostChange(typed, facts);
            else if constexpr (std::is_same_v<Type, inbound::Other>)
                return handle::StatusText(typed, facts);
            else if constexpr (std::is_same_v<Type, inbound::Numeric>)
                if (numeric != nullptr)
                    return numeric(typed, facts);
            // Reached by a type without a branch, and by a numeric when no handler was passed.
            // Without this failure, such a line would return no effects and quietly pass in a row
            // that expects none.
            ADD_FAILURE() << "no handler returns effects for " << line;
            return {};
        };
        // The message is typed with the session's current server facts, the same ones a test can
        // change through Facts().
        return std::visit(handle, inbound::Typed(*message, session.Facts().server));
    }

    // The effects are the complete expected result: one too many fails just like one missing, and
    // {} says that the line does nothing.
    struct Row {
        std::string line;
        Effects effects;
    };
    // Effects are compared but not carried out, so no row prepares the next, and a test that needs
    // a later state sets it in the session itself. A failed row is reported with its line and the
    // remaining rows still run. Rows with numerics that reach the handlers as such need `numeric`.
    void Check(std::initializer_list<Row> rows, NumericHandler numeric = nullptr) {
        for (const Row& row : rows)
            EXPECT_EQ(Handled(row.line, numeric), row.effects) << row.line;
    }

    // Every line of the table is formatted at this one time.
    const LineTimeScope time{QDateTime(QDate(2027, 1, 2), QTime(21, 0))};
    // GoogleTest makes a new fixture object for each test, so changes to the session or the
    // members don't reach the next test.
    ClientSession session;
    MemberList members;
    QString highlightWords;
};

// Builds the expected effect for an info line in a given tab. It is inline because the header may
// be included by several test files of one program.
inline ShowLine Info(const char* tab, const char* text) {
    return {tab, FormatInfoLine(text)};
}

} // namespace orvex
