// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <initializer_list>
#include <vector>

namespace orvex {

// The numbered texts of the program. The numbers are those of the string
// table the help page and the tests know; they are a namespace of their
// own, apart from the command numbers (40059 is the welcome line here and
// "Clear Current Tab" as a command).
enum class TextId : int {
    CommandsSoftKey = 40004,
    MenuSoftKey = 40005,
    OkSoftKey = 40022,
    CancelSoftKey = 40023,
    CodePageActive = 40024,
    CodePage1251Cyrillic = 40026,
    CodePage866Russian = 40028,
    CodePageUtf8 = 40030,
    CodePage1252Us = 40032,
    CodePage1253Greek = 40033,
    CodePage1254Turkish = 40034,
    CodePage1257Baltic = 40035,
    CodePageKoi8U = 40036,
    CloseSoftKey = 40037,
    CodePage21866Koi8 = 40038,
    CodePage28592EasternEuropean = 40040,
    CodePage28593Turkish = 40042,
    CodePage28594Baltic = 40043,
    CodePage28595Cyrillic = 40044,
    CodePage28597Greek = 40045,
    ConnectGivenUp = 40046,
    ConnectedTo = 40047,
    ConnectingTo = 40048,
    Joined = 40049,
    NowTalkingIn = 40050,
    Left = 40051,
    PasteSoftKey = 40056,
    Disconnected = 40057,
    TabCleared = 40058,
    Welcome = 40059,
    Kicked = 40061,
    TooManyChannels = 40062,
    NickChanged = 40063,
    SetsTopic = 40064,
    RequestingTopic = 40065,
    CurrentTopic = 40066,
    NowTalkingWith = 40067,
    QuitIrc = 40068,
    VersionReply = 40069,
    MacrosMenuSoftKey = 40070,
    IsUsing = 40071,
    RequestingVersion = 40076,
    NotConnected = 40077,
    AboutOkSoftKey = 40095,
    AutoCleared = 40099,
    ListingChannels = 40100,
    EndOfChannelList = 40101,
    SoundFileFilters = 40121,
    WhoisIdle = 40122,
    WhoisUser = 40124,
    WhoisChannels = 40125,
    WhoisHost = 40127,
    WhoisServer = 40128,
    SettingsNotSaved = 40140,
    SettingsNotRead = 40141,
    TrustSoftKey = 40150,
    SendSoftKey = 40151,
    // Why a connection attempt failed or a connection was lost.
    CouldNotConnect = 40200,
    ConnectionLost = 40201,
    NoAnswerInTime = 40202,
    NothingReceived = 40203,
    CertificateNotTrusted = 40204,
    // Registration: the account login and the nick.
    LoginFailed = 40250,
    LoginNotOffered = 40251,
    EveryNickRefused = 40252,
    CapabilitiesTooMany = 40253,
    UserNameRefused = 40254,
    ServerNotProven = 40255,
    StrictTransportUpgrade = 40256,
    StrictTransportUntrusted = 40257,
    // A received message that does not fit its command.
    UnreadableMessage = 40290,
    UnknownCommand = 40300,
    CtcpSent = 40301,
    SentElsewhere = 40302,
    SendLinesQuestion = 40303,
    SetsMode = 40304,
    Ignoring = 40305,
    NoLongerIgnoring = 40306,
    IgnoredList = 40307,
    NobodyIgnored = 40308,
    NotIgnored = 40309,
    AskedFor = 40310,
    UsersOn = 40311,
    // What a typed line cannot be sent as.
    LineTooLong = 40350,
    TopicNeedsChannel = 40351,
    // The user's lines and the server's allowance.
    TypedLinesWaiting = 40352,
    TypedLinesUnsent = 40353,
    ChatLogNotWritten = 40400,
    // What the server tells of channels, and the desktop notices summed up.
    TopicSetBy = 40500,
    ChannelCreated = 40501,
    ChannelModes = 40502,
    NoChannelModes = 40503,
    InvitesYou = 40504,
    NewMessages = 40505,
    // The desktop's scrollback.
    NewLinesBelow = 40600,
    NotAChannel = 40601,
    UnreadCounts = 40602,
    // The desktop's readable replies: a WHOIS as one block, lengths of time.
    WhoisBlockUser = 40700,
    WhoisBlockUserNamed = 40701,
    WhoisBlockChannels = 40702,
    WhoisBlockServer = 40703,
    WhoisBlockServerAbout = 40704,
    WhoisBlockAccount = 40705,
    WhoisBlockIdle = 40706,
    WhoisBlockIdleSignOn = 40707,
    WhoisBlockAway = 40708,
    IsAway = 40710,
    DurationSeconds = 40711,
    DurationMinutes = 40712,
    DurationHours = 40713,
    DurationDays = 40714,
};

// Text `id` in the user's language, a printf-style format ("%s", "%i").
// An id without a text gives the empty string.
QString LoadText(TextId id);

// Text `id` for `count` things, in the plural form of the user's language
// that `count` takes, with "%n" replaced by `count`.
QString LoadText(TextId id, qsizetype count);

// Text `id` as written here, untranslated: for what goes to other programs
// (a CTCP answer) and is read by people of any language.
QString SourceText(TextId id);

// Every numbered text's id, in ascending order.
std::vector<TextId> AllTextIds();

// Text `id` with each "%s" or "%i" filled by the next of `values`
// (FillPlaceholders).
QString TextWith(TextId id, std::initializer_list<QString> values);

// TextWith for a text about `count` things (LoadText with a count).
QString CountedTextWith(TextId id, qsizetype count, std::initializer_list<QString> values);

} // namespace orvex
