// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/TextId.h"

#include <QCoreApplication>

#include <array>
#include <vector>

namespace orvex {
namespace {

// Keeps the program's numbered texts in one table fixed at compile time and hands them out by id,
// either in the user's language or as written. A compile-time check holds the rows in ascending
// order without duplicates, which lets the lookup stop at its first match and the list of ids be
// copied out unsorted. Translated requests first go through SourceTextOf: the source text it
// finds, together with the context name, is the key Qt looks up in the installed translators. No
// result is cached, so a text follows the translators installed at the moment of the call.
struct TextEntry {
    TextId id;
    // The wording is also the translation key: change a letter and existing translations no longer
    // match until they are updated, and the source text shows instead. The number and order of the
    // "%s" are a contract with the callers, since values are filled in by position: in "* %s has
    // joined %s" the first value lands in the first gap, in a translation too.
    const char* text; // UTF-8, the source text of the translation
};

// The translation context of every numbered text; the rows spell it out
// for lupdate.
constexpr char kContext[] = "Texts";

// Menu captions live with the menus, not here.
constexpr std::array kTexts{
    TextEntry{TextId::CommandsSoftKey, QT_TRANSLATE_NOOP("Texts", "Commands")},
    TextEntry{TextId::MenuSoftKey, QT_TRANSLATE_NOOP("Texts", "Menu")},
    TextEntry{TextId::OkSoftKey, QT_TRANSLATE_NOOP("Texts", "OK")},
    TextEntry{TextId::CancelSoftKey, QT_TRANSLATE_NOOP("Texts", "Cancel")},
    TextEntry{TextId::CodePageActive, QT_TRANSLATE_NOOP("Texts", "Active Code Page")},
    TextEntry{TextId::CodePage1251Cyrillic, QT_TRANSLATE_NOOP("Texts", "1251 Windows Cyrillic")},
    TextEntry{TextId::CodePage866Russian, QT_TRANSLATE_NOOP("Texts", "866 MS-DOS Russian")},
    TextEntry{TextId::CodePageUtf8, QT_TRANSLATE_NOOP("Texts", "UTF-8 (Unicode)")},
    TextEntry{TextId::CodePage1252Us, QT_TRANSLATE_NOOP("Texts", "1252 Windows US")},
    TextEntry{TextId::CodePage1253Greek, QT_TRANSLATE_NOOP("Texts", "1253 Windows Greek")},
    TextEntry{TextId::CodePage1254Turkish, QT_TRANSLATE_NOOP("Texts", "1254 Windows Turkish")},
    TextEntry{TextId::CodePage1257Baltic, QT_TRANSLATE_NOOP("Texts", "1257 Baltic")},
    TextEntry{TextId::CodePageKoi8U, QT_TRANSLATE_NOOP("Texts", "Ukranian - KOI8-U")},
    TextEntry{TextId::CloseSoftKey, QT_TRANSLATE_NOOP("Texts", "Close")},
    TextEntry{TextId::CodePage21866Koi8, QT_TRANSLATE_NOOP("Texts", "21866 Urkanian - KOI8")},
    TextEntry{TextId::CodePage28592EasternEuropean,
              QT_TRANSLATE_NOOP("Texts", "28592 ISO 8859-2 Eastern European")},
    TextEntry{TextId::CodePage28593Turkish, QT_TRANSLATE_NOOP("Texts", "28593 ISO 8859-3 Turkish")},
    TextEntry{TextId::CodePage28594Baltic, QT_TRANSLATE_NOOP("Texts", "28594 ISO 8859-4 Baltic")},
    TextEntry{TextId::CodePage28595Cyrillic,
              QT_TRANSLATE_NOOP("Texts", "28595 ISO 8859-5 Cyrillic")},
    TextEntry{TextId::CodePage28597Greek, QT_TRANSLATE_NOOP("Texts", "28597 ISO 8859-7 Greek")},
    TextEntry{TextId::ConnectGivenUp,
              QT_TRANSLATE_NOOP("Texts", "* Unable to connect to server, given up trying")},
    TextEntry{TextId::ConnectedTo, QT_TRANSLATE_NOOP("Texts", "* Connected to %s.")},
    TextEntry{TextId::ConnectingTo, QT_TRANSLATE_NOOP("Texts", "* Connecting to %s ...")},
    TextEntry{TextId::Joined, QT_TRANSLATE_NOOP("Texts", "* %s has joined %s")},
    TextEntry{TextId::NowTalkingIn, QT_TRANSLATE_NOOP("Texts", "* Now talking in %s")},
    TextEntry{TextId::Left, QT_TRANSLATE_NOOP("Texts", "* %s has left %s")},
    TextEntry{TextId::PasteSoftKey, QT_TRANSLATE_NOOP("Texts", "Paste")},
    TextEntry{TextId::Disconnected,
              QT_TRANSLATE_NOOP("Texts", "* You are now disconnected from server")},
    TextEntry{TextId::TabCleared, QT_TRANSLATE_NOOP("Texts", "Current tab has been cleared.")},
    TextEntry{TextId::Welcome, QT_TRANSLATE_NOOP("Texts", "Welcome to Orvex!")},
    TextEntry{TextId::Kicked, QT_TRANSLATE_NOOP("Texts", "* %s has kicked %s (%s)")},
    TextEntry{TextId::TooManyChannels,
              QT_TRANSLATE_NOOP("Texts", "* Failed to join %s, too many channels created")},
    TextEntry{TextId::NickChanged, QT_TRANSLATE_NOOP("Texts", "* %s changed name to %s")},
    TextEntry{TextId::SetsTopic, QT_TRANSLATE_NOOP("Texts", "%s sets topic: %s")},
    TextEntry{TextId::RequestingTopic, QT_TRANSLATE_NOOP("Texts", "* Requesting channel topic")},
    TextEntry{TextId::CurrentTopic, QT_TRANSLATE_NOOP("Texts", "* Current topic is %s")},
    TextEntry{TextId::NowTalkingWith, QT_TRANSLATE_NOOP("Texts", "* Now talking with %s")},
    TextEntry{TextId::QuitIrc, QT_TRANSLATE_NOOP("Texts", "* %s has quit IRC (%s)")},
    TextEntry{TextId::VersionReply, QT_TRANSLATE_NOOP("Texts", "Orvex %s on %s")},
    TextEntry{TextId::MacrosMenuSoftKey, QT_TRANSLATE_NOOP("Texts", "Menu")},
    TextEntry{TextId::IsUsing, QT_TRANSLATE_NOOP("Texts", "* %s is using: %s")},
    TextEntry{TextId::RequestingVersion, QT_TRANSLATE_NOOP("Texts", "* Requesting version of %s")},
    TextEntry{TextId::NotConnected, QT_TRANSLATE_NOOP("Texts", "* Not connected to a server")},
    TextEntry{TextId::AboutOkSoftKey, QT_TRANSLATE_NOOP("Texts", "OK")},
    TextEntry{TextId::AutoCleared,
              QT_TRANSLATE_NOOP("Texts", "* Chat window has been automatically cleared")},
    TextEntry{TextId::ListingChannels, QT_TRANSLATE_NOOP("Texts", "* Listing channels :")},
    TextEntry{TextId::EndOfChannelList, QT_TRANSLATE_NOOP("Texts", "- End of channel list")},
    // The file dialog's filter list: each "#" becomes a zero character.
    TextEntry{TextId::SoundFileFilters, QT_TRANSLATE_NOOP("Texts", "(*.wav)#*.wav#(*.*)#*.*##")},
    TextEntry{TextId::WhoisIdle,
              QT_TRANSLATE_NOOP("Texts", "- %s is idle for %s, signon time %s.")},
    TextEntry{TextId::WhoisUser, QT_TRANSLATE_NOOP("Texts", "- %s is %s %s (%s).")},
    TextEntry{TextId::WhoisChannels, QT_TRANSLATE_NOOP("Texts", "- %s is joined to: %s.")},
    TextEntry{TextId::WhoisHost, QT_TRANSLATE_NOOP("Texts", "- %s - %s.")},
    TextEntry{TextId::WhoisServer, QT_TRANSLATE_NOOP("Texts", "- %s is on server %s(%s).")},
    TextEntry{TextId::SettingsNotSaved,
              QT_TRANSLATE_NOOP("Texts", "* Settings could not be saved (%s)")},
    TextEntry{TextId::SettingsNotRead,
              QT_TRANSLATE_NOOP("Texts", "* Settings could not be read (%s)")},
    TextEntry{TextId::TrustSoftKey, QT_TRANSLATE_NOOP("Texts", "Trust")},
    TextEntry{TextId::SendSoftKey, QT_TRANSLATE_NOOP("Texts", "Send")},
    TextEntry{TextId::CouldNotConnect, QT_TRANSLATE_NOOP("Texts", "* Could not connect to %s: %s")},
    TextEntry{TextId::ConnectionLost, QT_TRANSLATE_NOOP("Texts", "* Connection to %s lost: %s")},
    TextEntry{TextId::NoAnswerInTime, QT_TRANSLATE_NOOP("Texts", "no answer within 20 seconds")},
    TextEntry{TextId::NothingReceived,
              QT_TRANSLATE_NOOP("Texts", "nothing received for 3 minutes")},
    TextEntry{TextId::CertificateNotTrusted,
              QT_TRANSLATE_NOOP("Texts", "* The certificate of %s is not trusted: %s (SHA-256 "
                                         "fingerprint %s)")},
    TextEntry{
        TextId::LoginFailed,
        QT_TRANSLATE_NOOP("Texts", "* Logging in to the account failed (%s); going on without it")},
    TextEntry{
        TextId::LoginNotOffered,
        QT_TRANSLATE_NOOP("Texts", "* %s offers no account login (SASL); going on without it")},
    TextEntry{TextId::EveryNickRefused,
              QT_TRANSLATE_NOOP("Texts", "* Every nick tried was taken or refused; choose another "
                                         "with /nick and a name")},
    TextEntry{TextId::CapabilitiesTooMany,
              QT_TRANSLATE_NOOP("Texts", "* %s sent too long a list of capabilities; going on "
                                         "without them or an account login")},
    TextEntry{TextId::UserNameRefused,
              QT_TRANSLATE_NOOP("Texts", "* %s refused the user name %s; set another Username "
                                         "(letters and digits) in Preferences and connect again")},
    TextEntry{TextId::ServerNotProven,
              QT_TRANSLATE_NOOP("Texts", "* %s could not prove that it knows the account's "
                                         "password; the login was abandoned")},
    TextEntry{TextId::StrictTransportUpgrade,
              QT_TRANSLATE_NOOP("Texts", "* %s asks for secure connections only; connecting again "
                                         "over TLS to port %s")},
    TextEntry{TextId::StrictTransportUntrusted,
              QT_TRANSLATE_NOOP("Texts", "* %s asks for secure connections only, so its "
                                         "certificate must pass the checks; it cannot be trusted "
                                         "by hand")},
    TextEntry{TextId::UnreadableMessage,
              QT_TRANSLATE_NOOP("Texts",
                                "* The server sent a %s line that could not be read; such lines "
                                "are dropped")},
    TextEntry{TextId::UnknownCommand, QT_TRANSLATE_NOOP("Texts", "* Unknown command: %s")},
    TextEntry{TextId::CtcpSent, QT_TRANSLATE_NOOP("Texts", "* Sending CTCP %s to %s")},
    TextEntry{TextId::SentElsewhere, QT_TRANSLATE_NOOP("Texts", "-> %s: %s")},
    TextEntry{TextId::SendLinesQuestion, QT_TRANSLATE_N_NOOP("Texts", "Send %n lines to %s?")},
    TextEntry{TextId::SetsMode, QT_TRANSLATE_NOOP("Texts", "* %s sets mode %s")},
    TextEntry{TextId::Ignoring, QT_TRANSLATE_NOOP("Texts", "* Ignoring %s")},
    TextEntry{TextId::NoLongerIgnoring, QT_TRANSLATE_NOOP("Texts", "* No longer ignoring %s")},
    TextEntry{TextId::IgnoredList, QT_TRANSLATE_NOOP("Texts", "* Ignored: %s")},
    TextEntry{TextId::NobodyIgnored, QT_TRANSLATE_NOOP("Texts", "* Nobody is ignored")},
    TextEntry{TextId::NotIgnored, QT_TRANSLATE_NOOP("Texts", "* %s is not ignored")},
    TextEntry{TextId::AskedFor, QT_TRANSLATE_NOOP("Texts", "* %s asked for your %s")},
    TextEntry{TextId::UsersOn, QT_TRANSLATE_NOOP("Texts", "* Users on %s: %s")},
    TextEntry{TextId::LineTooLong,
              QT_TRANSLATE_NOOP("Texts", "* Not sent: the line is longer than a server takes "
                                         "(512 bytes with your nick and address); shorten it")},
    TextEntry{TextId::TopicNeedsChannel,
              QT_TRANSLATE_NOOP("Texts", "* A topic belongs to a channel: /topic #channel text")},
    TextEntry{TextId::TypedLinesWaiting,
              QT_TRANSLATE_N_NOOP("Texts",
                                  "* %n lines are waiting to go out: the server takes about "
                                  "one every two seconds")},
    TextEntry{
        TextId::TypedLinesUnsent,
        QT_TRANSLATE_N_NOOP("Texts", "* %n typed lines were not sent before the connection ended")},
    TextEntry{TextId::ChatLogNotWritten,
              QT_TRANSLATE_NOOP("Texts", "* The chat log could not be written (%s)")},
    TextEntry{TextId::TopicSetBy, QT_TRANSLATE_NOOP("Texts", "* Topic set by %s on %s")},
    TextEntry{TextId::ChannelCreated, QT_TRANSLATE_NOOP("Texts", "* Channel %s created on %s")},
    TextEntry{TextId::ChannelModes, QT_TRANSLATE_NOOP("Texts", "* Channel %s modes: %s")},
    TextEntry{TextId::NoChannelModes, QT_TRANSLATE_NOOP("Texts", "* Channel %s has no modes set")},
    TextEntry{TextId::InvitesYou, QT_TRANSLATE_NOOP("Texts", "* %s invites you to %s")},
    TextEntry{TextId::NewMessages, QT_TRANSLATE_N_NOOP("Texts", "%n new messages in %s")},
    TextEntry{TextId::NewLinesBelow, QT_TRANSLATE_NOOP("Texts", "New messages below")},
    TextEntry{TextId::NotAChannel,
              QT_TRANSLATE_NOOP("Texts",
                                "* Not a channel: use /msg nick text or /quote for a raw line")},
    TextEntry{TextId::UnreadCounts,
              QT_TRANSLATE_NOOP("Texts", "%s: %s unread messages, %s of them highlights")},
    TextEntry{TextId::WhoisBlockUser, QT_TRANSLATE_NOOP("Texts", "* %s is %s")},
    TextEntry{TextId::WhoisBlockUserNamed, QT_TRANSLATE_NOOP("Texts", "* %s is %s (%s)")},
    TextEntry{TextId::WhoisBlockChannels, QT_TRANSLATE_NOOP("Texts", "- channels: %s")},
    TextEntry{TextId::WhoisBlockServer, QT_TRANSLATE_NOOP("Texts", "- server: %s")},
    TextEntry{TextId::WhoisBlockServerAbout, QT_TRANSLATE_NOOP("Texts", "- server: %s (%s)")},
    TextEntry{TextId::WhoisBlockAccount, QT_TRANSLATE_NOOP("Texts", "- account: %s")},
    TextEntry{TextId::WhoisBlockIdle, QT_TRANSLATE_NOOP("Texts", "- idle %s")},
    TextEntry{TextId::WhoisBlockIdleSignOn, QT_TRANSLATE_NOOP("Texts", "- idle %s, signed on %s")},
    TextEntry{TextId::WhoisBlockAway, QT_TRANSLATE_NOOP("Texts", "- away: %s")},
    TextEntry{TextId::IsAway, QT_TRANSLATE_NOOP("Texts", "* %s is away: %s")},
    // Lengths of time: seconds; minutes and seconds; hours and minutes; days and hours.
    TextEntry{TextId::DurationSeconds, QT_TRANSLATE_NOOP("Texts", "%s s")},
    TextEntry{TextId::DurationMinutes, QT_TRANSLATE_NOOP("Texts", "%s min %s s")},
    TextEntry{TextId::DurationHours, QT_TRANSLATE_NOOP("Texts", "%s h %s min")},
    TextEntry{TextId::DurationDays, QT_TRANSLATE_NOOP("Texts", "%s d %s h")},
};

// Compares each row's id with the one before it. Neighbours are enough: if every step goes up, no
// two rows anywhere can share an id. Only the rows present are checked; an enumerator of TextId
// without a row passes here and gives null from SourceTextOf at run time.
constexpr bool AscendingAndUnique() {
    // Starts at 1 because each turn looks back to i - 1; row 0 has nothing before it, and an
    // unsigned 0 - 1 would wrap to a huge index.
    for (std::size_t i = 1; i < kTexts.size(); ++i) {
        // ">=" refuses equal ids as well as falling ones: 40004 before 40005 passes, while 40059
        // followed by 40059 or by 40058 ends the check with false.
        if (kTexts[i - 1].id >= kTexts[i].id)
            return false;
    }
    return true;
}
// Stops the build when a row is out of place, so a new text goes in by its number, not at the end:
// one numbered 40060 belongs between Welcome (40059) and Kicked (40061). AllTextIds relies on this
// for its ascending order.
static_assert(AscendingAndUnique(), "one text per number, kept in order");

// Walks the table from the top, as the ids have gaps and cannot serve as an index. The result is
// the table's own UTF-8 literal, valid for the whole run and not to be freed, or null when no row
// has the id. Both LoadText forms and SourceText pass that null on to Qt, which turns it into an
// empty string.
const char* SourceTextOf(TextId id) {
    for (const TextEntry& entry : kTexts) {
        if (entry.id == id)
            return entry.text;
    }
    // Reached for a value without a row, for instance the bare number 40060 cast to TextId. The
    // enum has a fixed underlying type, so such a cast is well defined and any int can arrive
    // here.
    return nullptr;
}

} // namespace

// Looks the text up without a count, so a "%n" in it stays: untranslated, SendLinesQuestion would
// come back as "Send %n lines to %s?". Rows marked QT_TRANSLATE_N_NOOP therefore belong to the
// overload with a count.
QString LoadText(TextId id) {
    // kContext has to equal the "Texts" spelled out in the rows, because lupdate files them under
    // that context; with another name no translation would be found and the source text would come
    // back.
    return QCoreApplication::translate(kContext, SourceTextOf(id));
}

// Only "%n" is replaced here; "%s" stays for FillPlaceholders. With a count of 3,
// SendLinesQuestion becomes "Send 3 lines to %s?" when no translator has the text. Plural forms
// come from the translation; the source text has a single form, which then serves for every count.
QString LoadText(TextId id, qsizetype count) {
    // The null stands for the disambiguation, which the rows do not use; it has to be passed to
    // reach the count behind it. Qt takes the count as an int, so it must fit one, and a negative
    // count would leave "%n" in place.
    return QCoreApplication::translate(kContext, SourceTextOf(id), nullptr,
                                       static_cast<int>(count));
}

// Bypasses the translators, so the result is the same whichever language is in use. Placeholders
// stay in: VersionReply gives "Orvex %s on %s", still to be filled by the caller.
QString SourceText(TextId id) {
    return QString::fromUtf8(SourceTextOf(id));
}

// Builds a new list on each call, which the caller owns. It is taken from the table rows and not
// from the enumerators of TextId, so each id in it has a text.
std::vector<TextId> AllTextIds() {
    std::vector<TextId> ids;
    for (const TextEntry& entry : kTexts)
        ids.push_back(entry.id);
    return ids;
}

} // namespace orvex
