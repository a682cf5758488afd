// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <variant>
#include <vector>

namespace orvex {

// A pasted text of more lines than this asks before it is sent.
inline constexpr qsizetype kLinesSentUnasked = 5;

// What deciding about a typed line needs to know, and nothing more: the
// planner reads only this, so it can be tried without a window or a server.
struct LineFacts {
    QString shownTab;
    // What the server counts as the start of a channel's name.
    QByteArray channelTypes;
    // Both the registration and the socket are up: a line would go out.
    bool connected = false;
    // Where the tab of that name is, by the rule the tabs compare names by;
    // -1 when none is open, 0 for "System".
    std::function<int(const QString& name)> findTab;
    // Every tab is in use: nothing may open another.
    bool tabsFull = false;
    // The Ignore setting's masks, in their order.
    QStringList ignoredMasks;
    // Plain text typed in "System" is answered with how to send it (the
    // desktop), instead of the beep that leaves it in the line.
    bool answersTextInStatus = false;
};

// A step that needs one text; each kind is a type of its own, so that a
// plan cannot take one for another.
template <typename Kind> struct TextStep {
    QString text;
    bool operator==(const TextStep&) const = default;
};

// Keeps the typed text in the last-messages history.
using RecordLine = TextStep<struct RecordLineKind>;

// One line to the server through the formatter of its kind; each argument
// is converted to the code page on its own.
struct SendCommand {
    enum class Verb { Away, Join, Nick, Part, Topic, QueryTopic, Whois, Mode, UserMode, Ctcp, Raw };
    Verb verb;
    QStringList arguments;
    bool operator==(const SendCommand&) const = default;
};

enum class MessageKind { Message, Action, Notice };

// A text to `target`, cut into as many lines as the server's limit takes;
// each part is shown as sent in `shownIn` ("System" names the target when
// `shownIn` is empty).
struct SendText {
    MessageKind kind;
    QString target;
    QString text;
    QString shownIn;
    bool operator==(const SendText&) const = default;
};

// A line of ours in a tab: as a system line or as an information line.
struct ShowOwnLine {
    enum class Look { System, Info };
    QString tab;
    Look look;
    QString text;
    bool operator==(const ShowOwnLine&) const = default;
};

// Opens the tab of that name when it is not open yet, and shows it.
using OpenTab = TextStep<struct OpenTabKind>;
// Closes a private talk's tab and shows "System".
using CloseTab = TextStep<struct CloseTabKind>;
// The nick asked for in this session, stored once the server confirms it.
using RequestNick = TextStep<struct RequestNickKind>;
// Adds the mask to the Ignore setting and saves it, unless it is listed.
using IgnoreMask = TextStep<struct IgnoreMaskKind>;
// Takes a listed mask off the Ignore setting and saves it.
using UnignoreMask = TextStep<struct UnignoreMaskKind>;

// Asks whether the pasted lines go out; on yes they are planned again with
// what holds after the question (PlanAnsweredPaste).
struct AskToSendLines {
    QStringList lines;
    QString target;
    bool operator==(const AskToSendLines&) const = default;
};

// The two steps that hand the line over to the window, which may be gone
// when they return: the line is ended before them, and they come last.
struct CloseShownTab {
    bool operator==(const CloseShownTab&) const = default;
};
// The text is the QUIT message; empty: the usual one.
using QuitProgram = TextStep<struct QuitProgramKind>;

using LineStep =
    std::variant<RecordLine, SendCommand, SendText, ShowOwnLine, OpenTab, CloseTab, RequestNick,
                 IgnoreMask, UnignoreMask, AskToSendLines, CloseShownTab, QuitProgram>;

// How the input line is left once the steps are done.
enum class LineEnd {
    Cleared,  // the line is done with
    Rejected, // unusable as it is: the information beep, and the line stays
    Dropped,  // nothing more to do now: the line stays, without a beep
};

struct LinePlan {
    std::vector<LineStep> steps;
    LineEnd end = LineEnd::Cleared;
    bool operator==(const LinePlan&) const = default;
};

// Enter on the input line's text: recorded in the history, then a text
// command ("/", "," or "." first), a message to the shown tab, or a pasted
// text of several lines that goes out as one message a line.
LinePlan PlanTypedLine(const QString& text, const LineFacts& facts);

// A line that begins with "/", "," or ".", by the text command grammar.
LinePlan PlanTextCommand(const QString& line, const LineFacts& facts);

// The pasted lines after the user said yes to sending them: the tab or the
// link may have gone while the question was open.
LinePlan PlanAnsweredPaste(const QStringList& lines, const LineFacts& facts);

} // namespace orvex
