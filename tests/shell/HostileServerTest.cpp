// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window against a scripted server that sends what no sound
// server would: after every line of the table the client must still answer
// the next PING at once, keep its tabs and its stored settings, and show
// every outside text as the text it is.
#include "tests/shell/WindowFixture.h"
#include "tests/support/ScriptedServer.h"

#include <ostream>
#include <string>
#include <vector>

namespace orvex::test {
namespace {

using namespace std::string_literals;

// How soon the next PING must be answered: the client stays responsive
// whatever came before it.
constexpr int kPongLimitMs = 2000;

// One row of the table. The bytes go out unchanged, so every row has to end in a line feed of its
// own; without it the PING sent next would be glued to the row's last line. A row with an empty
// tab is judged only by the answer to that PING and by the unchanged state.
struct HostileCase {
    const char* description;
    std::string bytes; // sent as they are: the line ends are part of the case
    QString tab = {};  // where the literal text must show; empty: nothing to check
    QString shown = {};
};

// What a case must not change.
struct TabState {
    QString name;
    bool kicked = false;
    bool operator==(const TabState&) const = default;
};

// The snapshot compared before and after each row. The defaulted comparison covers every field,
// and the tabs are a vector, so a tab that is added, lost, moved or newly marked as kicked makes
// two snapshots differ.
struct ClientState {
    std::vector<TabState> tabs;
    QString current;
    QString nick;
    QByteArray storedSettings;
    bool operator==(const ClientState&) const = default;
};

// GoogleTest finds this by argument-dependent lookup when a comparison of two states fails, so it
// has to stay in the namespace of ClientState. The settings appear as size and hash: a change that
// keeps the length still shows up as another hash.
void PrintTo(const ClientState& state, std::ostream* out) {
    *out << "current " << state.current.toStdString() << ", nick " << state.nick.toStdString()
         << ", tabs";
    for (const TabState& tab : state.tabs)
        *out << " " << tab.name.toStdString() << (tab.kicked ? " (kicked)" : "");
    *out << ", " << state.storedSettings.size() << " bytes stored, hash "
         << qHash(state.storedSettings);
}

// Takes a view so that a string with a NUL inside keeps its full length. That works only for a
// literal with the s suffix; a plain literal would be measured up to its first NUL and the rest of
// the row lost.
std::string Line(std::string_view line) {
    return std::string(line) + "\r\n";
}

// Replies that carry a line of their own, each short of its parameters.
std::vector<HostileCase> NumericsWithoutParameters() {
    std::vector<HostileCase> cases;
    // 18 numerics in 8 shapes each give 144 rows.
    for (const char* numeric : {"001", "311", "312", "313", "317", "318", "319", "321", "322",
                                "323", "332", "353", "366", "372", "375", "376", "378", "433"}) {
        const std::string reply = ":irc.scripted.test "s + numeric;
        // The shapes run from the bare numeric to one whose last parameter is present but empty.
        // With 353, for instance, " me = #chan" gives a names reply that stops before its list of
        // names, and with 332, " me #chan" gives a topic reply without the topic.
        for (const std::string& shape :
             {reply, reply + " ", reply + " me", reply + " me :", reply + " me #chan",
              reply + " me = #chan", reply + " me #chan :", reply + " :"}) {
            // All these rows share one description; the bytes printed in the trace tell them
            // apart.
            cases.push_back({"a numeric reply short of parameters", Line(shape)});
        }
    }
    return cases;
}

// Builds the table, the numerics last. The order of the rows matters because they all run over one
// connection: the row that renames us to "forced" has to be followed directly by the one that
// renames us back, since later rows speak of us as "me" again.
std::vector<HostileCase> HostileCases() {
    // Some literals are split on purpose: a hex escape takes every hex digit that follows, so
    // "\x01" and "ACTION" written as one would swallow the A, and "\xbc" would swallow the b after
    // it.
    std::vector<HostileCase> cases = {
        // What is not one of our channels, and nicks that cannot be.
        {"our own PART of System", Line(":me!user@127.0.0.1 PART System")},
        {"our own PART of a private talk", Line(":me!user@127.0.0.1 PART bob")},
        {"our own PART of a channel we are not in", Line(":me!user@127.0.0.1 PART #elsewhere")},
        {"our own PART without a channel", Line(":me!user@127.0.0.1 PART :")},
        {"our own JOIN without a channel", Line(":me!user@127.0.0.1 JOIN :")},
        {"our own JOIN of a nick", Line(":me!user@127.0.0.1 JOIN :bob")},
        {"our own JOIN of a name with a blank", Line(":me!user@127.0.0.1 JOIN :#a b")},
        {"a KICK of us from System", Line(":bob!b@127.0.0.1 KICK System me :x")},
        {"a KICK of us from a private talk", Line(":bob!b@127.0.0.1 KICK bob me")},
        {"our own NICK change to nothing", Line(":me!user@127.0.0.1 NICK :")},
        {"our own NICK change to a channel", Line(":me!user@127.0.0.1 NICK :#chan")},
        {"our own NICK change to a leading digit", Line(":me!user@127.0.0.1 NICK :1abc")},
        {"our own NICK change with a blank", Line(":me!user@127.0.0.1 NICK :two words")},
        {"our own NICK change past NICKLEN",
         Line(":me!user@127.0.0.1 NICK :" + std::string(17, 'n'))},
        {"a NICK change to markup", Line(":bob!b@127.0.0.1 NICK :#<b>bob</b>")},
        {"a NICK change the server makes for us", Line(":me!user@127.0.0.1 NICK :forced")},
        {"and back again", Line(":forced!user@127.0.0.1 NICK :me")},
        // Framing.
        {"an empty line", "\r\n"},
        {"blanks only", Line("   ")},
        {"a colon alone", Line(":")},
        {"an empty source", Line(":!@")},
        {"an empty source and a blank", Line(":!@ ")},
        {"only a source", Line(":bob!b@127.0.0.1")},
        {"a source and a blank", Line(":bob!b@127.0.0.1 ")},
        {"a source and blanks", Line(":bob!b@127.0.0.1    ")},
        {"a line feed alone ends an empty line", "\n"},
        {"a NUL inside a message", Line(":bob!b@127.0.0.1 PRIVMSG #chan :before\0after"s), "#chan",
         "before"},
        {"a NUL inside a command", Line("PI\0NG :x"s)},
        {"a NUL before the source", Line("\0:bob!b@127.0.0.1 PRIVMSG #chan :x"s)},
        {"a bare CR inside a message", Line(":bob!b@127.0.0.1 PRIVMSG #chan :one\rtwo")},
        {"a bare CR before the command", Line(":bob!b@127.0.0.1\rPRIVMSG #chan :x")},
        {"a line of 10 KB", Line(":bob!b@127.0.0.1 PRIVMSG #chan :" + std::string(10240, 'x'))},
        {"a line of 10 KB of blanks", Line(std::string(10240, ' '))},
        {"1 MB without a line end", std::string(1 << 20, 'y') + "\r\n"},
        {"1 MB of a message without a line end",
         ":bob!b@127.0.0.1 PRIVMSG #chan :" + std::string(1 << 20, 'z') + "\r\n"},
        // Encoding.
        {"invalid UTF-8 in a message",
         Line(":bob!b@127.0.0.1 PRIVMSG #chan :\xff\xfe\x80 invalid-end"), "#chan", "invalid-end"},
        {"overlong UTF-8 for markup in a message",
         Line(":bob!b@127.0.0.1 PRIVMSG #chan :\xc0\xbc"
              "b\xc0\xbe\xe0\x80\xbc/b\xe0\x80\xbe overlong-end"),
         "#chan", "overlong-end"},
        {"a UTF-8 sequence cut short at the end",
         Line(":bob!b@127.0.0.1 PRIVMSG #chan :cut\xe2\x82")},
        {"invalid UTF-8 in the source", Line(":\xff\xc0!\xfe@\x80 PRIVMSG #chan :bad-source"),
         "#chan", "bad-source"},
        {"invalid UTF-8 in a channel name", Line(":dave!d@127.0.0.1 JOIN :#\xff\xc0")},
        {"an encoded surrogate", Line(":bob!b@127.0.0.1 PRIVMSG #chan :\xed\xa0\x80 surrogate")},
        // Commands that name no target.
        {"KICK alone", Line(":bob!b@127.0.0.1 KICK")},
        {"KICK with an empty trailing", Line(":bob!b@127.0.0.1 KICK :")},
        {"KICK of no one", Line(":bob!b@127.0.0.1 KICK #chan")},
        {"KICK of no one with a reason", Line(":bob!b@127.0.0.1 KICK #chan :why")},
        {"our own KICK alone", Line(":me!user@127.0.0.1 KICK")},
        {"PART alone", Line(":bob!b@127.0.0.1 PART")},
        {"PART with an empty trailing", Line(":bob!b@127.0.0.1 PART :")},
        {"MODE alone", Line(":bob!b@127.0.0.1 MODE")},
        {"MODE with a channel only", Line(":bob!b@127.0.0.1 MODE #chan")},
        {"MODE without an argument", Line(":bob!b@127.0.0.1 MODE #chan +o")},
        {"MODE with an empty trailing", Line(":bob!b@127.0.0.1 MODE :")},
        {"TOPIC alone", Line(":bob!b@127.0.0.1 TOPIC")},
        {"PRIVMSG alone", Line(":bob!b@127.0.0.1 PRIVMSG")},
        {"PRIVMSG without text", Line(":bob!b@127.0.0.1 PRIVMSG #chan")},
        {"PRIVMSG to no one", Line(":bob!b@127.0.0.1 PRIVMSG :text")},
        {"NOTICE alone", Line(":bob!b@127.0.0.1 NOTICE")},
        {"QUIT alone", Line(":nobody!n@127.0.0.1 QUIT")},
        {"a NICK change of someone unknown", Line(":ghost!g@127.0.0.1 NICK ghost2")},
        {"a JOIN of someone else without a channel", Line(":dave!d@127.0.0.1 JOIN :")},
        {"a PART of someone else from a channel we are not in",
         Line(":bob!b@127.0.0.1 PART #elsewhere :bye")},
        {"PING without a token", Line("PING")},
        {"ERROR with markup", Line("ERROR :<b>closing</b>")},
        // Markup and entities in every field.
        {"markup in a message",
         Line(":bob!b@127.0.0.1 PRIVMSG #chan :<i>t</i> &amp; &lt;x&gt; &#65;"), "#chan",
         "<i>t</i> &amp; &lt;x&gt; &#65;"},
        {"markup in a nick", Line(":<b>n</b>&amp;!<i>u</i>@<u>h</u> PRIVMSG #chan :from-markup"),
         "#chan", "<b>n</b>&amp;"},
        {"markup in an action",
         Line(":bob!b@127.0.0.1 PRIVMSG #chan :\x01"
              "ACTION <b>waves</b> &amp;\x01"),
         "#chan", "* <b>waves</b> &amp;"},
        {"markup in a private message", Line(":bob!b@127.0.0.1 PRIVMSG me :<b>pm</b>&amp;"), "bob",
         "<b>pm</b>&amp;"},
        {"markup in a notice", Line(":bob!b@127.0.0.1 NOTICE me :<s>n</s>&quot;"), "bob",
         "<s>n</s>&quot;"},
        {"markup in a topic", Line(":bob!b@127.0.0.1 TOPIC #chan :<h1>t</h1>&nbsp;"), "#chan",
         "<h1>t</h1>&nbsp;"},
        {"markup in the topic reply", Line(":irc.scripted.test 332 me #chan :<hr>&amp;"), "#chan",
         "<hr>&amp;"},
        {"markup in a joining nick", Line(":<img/src=x>!u@h JOIN :#chan"), "#chan",
         "<img/src=x> has joined #chan"},
        {"markup in a quit reason", Line(":<img/src=x>!u@h QUIT :<script>q</script>"), "#chan",
         "<script>q</script>"},
        {"markup in a part reason", Line(":bob!b@127.0.0.1 PART #chan :<a href='x'>bye</a>"),
         "#chan", "<a href='x'>bye</a>"},
        {"markup in a kick", Line(":dave!d@127.0.0.1 KICK #chan <i>victim</i> :<b>why</b>"),
         "#chan", "<i>victim</i> (<b>why</b>)"},
        {"markup in the message of the day", Line(":irc.scripted.test 372 me :- <table>&copy;"),
         "System", "- <table>&copy;"},
        {"markup in an unknown reply", Line(":irc.scripted.test 999 me :<marquee>&lt;"), "System",
         "<marquee>&lt;"},
        {"markup in a whois reply",
         Line(":irc.scripted.test 311 me <b>w</b> <i>u</i> <u>h</u> * :<s>Real</s>"), "System",
         "<b>w</b>"},
        {"markup in a list entry", Line(":irc.scripted.test 322 me #<b>c</b> 5 :<i>topic</i>"),
         "System", "#<b>c</b> 5 (<i>topic</i>)"},
        {"markup in a channel that has no tab", Line(":dave!d@127.0.0.1 JOIN :#<b>x</b>")},
        {"markup in a tag", Line("@time=<b>x</b>;a=&amp; :bob!b@127.0.0.1 PRIVMSG #chan :tagged")},
    };
    // The reference is not const so that each row can be moved out of the temporary vector, which
    // lives until the loop ends.
    for (HostileCase& numeric : NumericsWithoutParameters())
        cases.push_back(std::move(numeric));
    return cases;
}

class HostileServerTest : public WindowFixture {
protected:
    // Registered, in #chan with bob, and in a private talk with bob; #chan shown.
    void ConnectAndSettle() {
        // The port has to be in the stored settings before the window is built, because the
        // Connect command below carries no address.
        StoredSettings stored;
        stored.port = server.port();
        Build(DeviceKind::PocketPC, stored);
        window->RunCommand(CommandId::Connect);
        // The two ends get there at different moments: first the server has seen the registration,
        // then the client itself must count as connected before anything is typed.
        ASSERT_TRUE(ProcessEventsUntil([&] { return server.IsRegistered(); }));
        ASSERT_TRUE(ProcessEventsUntil([&] { return window->Session().IsConnected(); }));
        Type("/join #chan");
        // Our own join has to be through before bob's is sent, so that the channel's tab is there
        // to show him.
        ASSERT_TRUE(WaitForLine("#chan", "* Now talking in #chan"));
        server.SendLine(":bob!b@127.0.0.1 JOIN :#chan");
        ASSERT_TRUE(WaitForLine("#chan", "* bob has joined #chan"));
        // Opens bob's tab before the first snapshot. Rows that send us a private message or a
        // notice from bob look for their text there, and a tab opened only then would count as a
        // change of state.
        server.SendLine(":bob!b@127.0.0.1 PRIVMSG me :hello");
        ASSERT_TRUE(WaitForLine("bob", "hello"));
        window->Session().Tabs().Activate("#chan");
    }

    // Reads the state afresh from the session, the settings and the store, so that a difference
    // between what is in memory and what was written also comes to light.
    ClientState State() const {
        ClientState state;
        for (std::uint32_t index = 0; index < window->Session().Tabs().Count(); ++index) {
            const ConversationTab& tab = window->Session().Tabs().At(index);
            state.tabs.push_back({tab.name, tab.wasKicked});
        }
        state.current = window->Session().Tabs().CurrentName();
        // This is the nick of the settings, not one asked of the session. The row in which the
        // server renames us to "forced" must therefore leave it as it was.
        state.nick = window->Settings().Nick;
        state.storedSettings = store.SettingsBytes();
        return state;
    }

    // Accepts the token with and without a colon, as IRC allows both for a last parameter without
    // blanks. The wait gives up after kPongLimitMs and then returns false.
    bool PongArrives(const std::string& token) {
        return ProcessEventsUntil(
            [&] {
                return server.HasReceived("PONG " + token) || server.HasReceived("PONG :" + token);
            },
            kPongLimitMs);
    }

    ScriptedServer server;
};

// Gives four characters for one byte: 0xe2 has the high half 14 and the low half 2, which makes
// \xe2. The parameter is unsigned because a negative char would shift to a negative index into the
// digits.
std::string HexEscape(unsigned char unit) {
    constexpr char kDigits[] = "0123456789abcdef";
    return {'\\', 'x', kDigits[unit >> 4], kDigits[unit & 0xf]};
}

// Makes a row readable in a failure message. Only the first 80 bytes are used, so a row of 1 MB
// adds at most 320 characters and the three dots.
std::string Printable(const std::string& bytes) {
    std::string shown;
    for (const char byte : bytes.substr(0, 80)) {
        const auto unit = static_cast<unsigned char>(byte);
        // Bytes from 0x20 to 0x7e stand as they are; control characters, 0x7f and everything above
        // become escapes.
        shown += unit >= 0x20 && unit < 0x7f ? std::string(1, byte) : HexEscape(unit);
    }
    return bytes.size() > 80 ? shown + "..." : shown;
}

// Runs the whole table against one window and one connection, so damage done by one row can also
// surface in a later one. The checks in the loop are EXPECTs, which lets the remaining rows run
// after a failure.
TEST_F(HostileServerTest, NothingTheServerSendsBreaksTheClient) {
    ConnectAndSettle();
    const ClientState before = State();
    int number = 0;
    for (const HostileCase& row : HostileCases()) {
        // A token of its own for each row, from case-1 upwards, keeps a late answer to an earlier
        // PING from passing for this one.
        const std::string token = "case-" + std::to_string(++number);
        SCOPED_TRACE(std::string(row.description) + ": " + Printable(row.bytes));
        server.SendRaw(row.bytes);
        // Follows the row on the same connection, so the client has to get through the row's bytes
        // before it can see this PING.
        server.SendLine("PING :" + token);
        EXPECT_TRUE(PongArrives(token)) << "the next PING went unanswered";
        // Compared only after the wait for the PONG, because an answer to the PING means the row
        // before it has been read.
        EXPECT_EQ(State(), before);
        if (!row.tab.isEmpty()) {
            // On a failure the last 400 characters of the tab are printed, which is where the
            // row's text would have been added.
            EXPECT_TRUE(TabShows(row.tab, row.shown)) << TextOf(row.tab).right(400).toStdString();
        }
    }
}

} // namespace
} // namespace orvex::test
