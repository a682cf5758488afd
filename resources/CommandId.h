// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orvex {

// The numbered commands of menus, soft keys, accelerators and dialogs.
// They are a namespace of their own, apart from the text numbers (40059
// is "Clear Current Tab" here and the welcome line as a text). A number
// that names no command does nothing wherever it arrives.
enum class CommandId : int {
    // A soft-key button that only opens its pop-up sends nothing of its own.
    None = 0,
    // The standard dialog results, sent by OK, Done and Cancel.
    DialogOk = 1,
    DialogCancel = 2,
    // Trust a server certificate that failed the checks.
    TrustCertificate = 40150,
    // Send a pasted text of several lines.
    SendLines = 40151,
    // The tab keys: Alt+6 .. Alt+0 (Alt+1 .. Alt+5 send SwitchToTab1 .. 5),
    // Ctrl+PageDown and Ctrl+PageUp.
    SwitchToTab6 = 40160,
    SwitchToTab7 = 40161,
    SwitchToTab8 = 40162,
    SwitchToTab9 = 40163,
    SwitchToTab10 = 40164,
    NextTab = 40165,
    PreviousTab = 40166,
    // The chat view's menu: open the link pressed on or selected.
    OpenLink = 40167,
    // Tab, or the input line's menu: complete the nick before the caret.
    CompleteNick = 40168,

    MenuSoftKey = 40001,
    Quit = 40002,
    CommandsSoftKey = 40003,
    ScrollUp = 40006,
    ScrollDown = 40007,
    // Caret left or right while the input line holds text, else the tab
    // before or after.
    Left = 40008,
    Right = 40009,
    SubmitInput = 40010,
    // The "Switch to Tab" items are not numbered in their order.
    SwitchToTab1 = 40011,
    SwitchToTab3 = 40012,
    SwitchToTab4 = 40013,
    SwitchToTab5 = 40014,
    InsertJoin = 40015,
    InsertMe = 40016,
    InsertMode = 40017,
    SwitchToTab2 = 40018,
    Preferences = 40019,
    Connect = 40020,
    Disconnect = 40021,
    CloseCurrentTab = 40025,
    InsertPart = 40027,
    InsertNotice = 40029,
    UsersList = 40031,
    // Paste into the input line, from the Users List or the macros list.
    PasteToInput = 40054,
    CloseDialog = 40057,
    ClearCurrentTab = 40059,
    InsertNick = 40060,
    InsertTopic = 40062,
    InsertQuery = 40063,
    ToggleAutoScroll = 40064,
    InsertAway = 40065,
    About = 40066,
    SelectMacros = 40067,
    MacrosMenuSoftKey = 40070,
    EditMacro = 40074,
    DeleteMacro = 40075,
    AddMacro = 40082,
    AddToMacros = 40093,
    TrafficCounter = 40099,
    // "Last Messages" item k (top to bottom) is LastMessage<k>; the
    // numbers are not in ascending order.
    LastMessage0 = 40101,
    LastMessage1 = 40102,
    LastMessage2 = 40103,
    LastMessage3 = 40104,
    LastMessage5 = 40105,
    LastMessage7 = 40106,
    LastMessage9 = 40107,
    LastMessage4 = 40110,
    LastMessage6 = 40111,
    LastMessage8 = 40112,
    QuickHelp = 40114,
    CopyFromView = 40124,
    PasteViewToInput = 40125,
    SelectAllInView = 40126,
    DeleteSelection = 40130,
    SelectAllInput = 40131,
    // The desktop nick list's context menu, on the chosen nick.
    NickQuery = 40200,
    NickWhois = 40201,
    NickOp = 40202,
    NickDeop = 40203,
    NickVoice = 40204,
    NickDevoice = 40205,
    NickKick = 40206,
    NickBan = 40207,
    // The desktop's keys: Up and Down recall typed lines, PageUp and
    // PageDown scroll a page, with Shift to the top or the end; Ctrl+F.
    HistoryOlder = 40210,
    HistoryNewer = 40211,
    ScrollPageUp = 40212,
    ScrollPageDown = 40213,
    ScrollToTop = 40214,
    ScrollToBottom = 40215,
    FindInChat = 40216,
    // The desktop tab strip's menu: leave the shown channel.
    PartTab = 40217,
    // The desktop's window of the server's channels (LIST).
    ChannelList = 40218,
    Copy = 57634,
    Cut = 57635,
    Paste = 57637,
    Undo = 57643,
};

} // namespace orvex
