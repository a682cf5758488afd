// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orvex {

// The numbered controls of the windows and dialogs; a control's number is
// its object name (ControlName), the same in both layouts of a dialog.
enum class ControlId : int {
    // The main window's tab strip.
    TabStrip = 345,
    // Preferences
    FullName = 1000,
    Email = 1001,
    Nickname = 1002,
    Username = 1003,
    Address = 1004,
    Connection = 1005, // Smartphone only
    Port = 1006,
    Password = 1007,
    CodePage = 1008,
    // The up-down buttons of the Smartphone spinner lists.
    ConnectionUpDown = 1009,
    CodePageUpDown = 1010,
    // Users List and macros list
    UsersList = 1011,
    MacrosList = 1012,
    // About
    AboutIcon = 1017,
    AboutWebAddress = 1018,
    AboutSupportContact = 1019,
    AboutTitle = 1020,
    AboutSupportLabel = 1021,
    AboutWebLabel = 1022,
    AboutLicense = 1023,
    // Traffic Counter
    SessionSent = 1026,
    SessionReceived = 1027,
    TotalSent = 1028,
    TotalReceived = 1029,
    // Preferences, continued
    T9 = 1030,
    NewMessageSound = 1031,
    SoundFile = 1032,
    ServerList = 1033,
    ServerListUpDown = 1034,
    PickSoundFile = 1035, // Pocket PC only
    PreventSuspend = 1038,
    SecureConnection = 1039,
    // Preferences: the account login of the slot
    Account = 1040,
    AccountPassword = 1041,
    ClientCertificate = 1042,
    // Preferences: the chat
    ShowColours = 1070,
    HighlightWords = 1071,
    Notify = 1072,
    ChatLogs = 1073,
    LinesKept = 1074,
    // Preferences: the language of the program's texts
    Language = 1075,
    LanguageUpDown = 1076,
    // Trust Certificate
    TrustQuestion = 1060,
    TrustReasons = 1061,
    TrustFingerprint = 1062,
    TrustedBeforeFingerprint = 1064,
    // Send Lines
    SendLinesQuestion = 1063,
};

// The object name that identifies control `id` among a dialog's children.
inline QString ControlName(ControlId id) {
    return QString::number(static_cast<int>(id));
}

} // namespace orvex
