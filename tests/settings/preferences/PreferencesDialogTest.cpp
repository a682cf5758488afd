// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/SoftKeyBar.h"
#include "settings/preferences/PreferencesForm.h"
#include "tests/settings/preferences/PreferencesFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace orvex {
namespace {

using Id = ControlId;
// The desktop is left out because it uses the Pocket PC form; one test below opens it as such.
constexpr DeviceKind kBothKinds[] = {DeviceKind::Smartphone, DeviceKind::PocketPC};

// A user's store: slot 2 active with a password, a sound file of their own.
void PlantUserSettings(RegistryKey& key) {
    // These are the numbered slot names of the earlier versions. Loading turns slot 2 into
    // Networks[2], and saving then writes names of its own such as Network2Pwd.
    key.WriteString(u"Nick"_s, u"alice"_s);
    key.WriteString(u"FullName"_s, u"Alice Example"_s);
    key.WriteString(u"Server2"_s, u"irc.example.net"_s);
    // Passwords are written and read through the secret calls, not as ordinary strings.
    key.WriteSecret(u"pwd2"_s, u"s3cret"_s);
    key.WriteNumber(u"Port2"_s, 6697);
    key.WriteNumber(u"CodePage2"_s, 1251);
    key.WriteNumber(u"TLS2"_s, 1);
    key.WriteString(u"TrustedCert2"_s, QString(64, u'a'));
    // Makes slot 2 the active one, so the dialog opens with it shown.
    key.WriteNumber(u"aserv"_s, 2);
    key.WriteString(u"SndFile"_s, u"/home/alice/ding.wav"_s);
    key.WriteNumber(u"NewMsgSound"_s, 1);
}

// Compares the whole record, so a change to a field that the test never touched fails as well. A
// failure says only that the records differ, not where.
void ExpectSameSettings(const ClientSettings& got, const ClientSettings& want) {
    EXPECT_TRUE(got.Record() == want.Record());
}

// Gives the first server of a network; an index out of range throws. The reference points into the
// settings passed in, so with a temporary one from Reloaded it may be used only within the same
// expression.
const NetworkServer& ServerOf(const ClientSettings& settings, std::size_t network) {
    return settings.Networks.at(network).servers.at(0);
}

// Shows another network the way each device does it. On a Smartphone the port field must hold a
// readable number first: with an unreadable one the dialog refuses to leave the network, and the
// loop would never end.
void SelectServer(PreferencesFixture& f, DeviceKind kind, int slot) {
    QComboBox* list = f.List(Id::ServerList);
    if (kind == DeviceKind::PocketPC) {
        // Jumps straight to the slot, without showing those in between.
        list->setCurrentIndex(slot);
        return;
    }
    // The Smartphone user spins the list with the Right key.
    while (list->currentIndex() != slot) {
        QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(list, &right);
    }
}

// Opens on a planted store, checks that each field shows its value, and confirms. Neither the
// settings in memory nor those read back from the store may differ from the state before.
TEST(PreferencesDialog, OkWithoutChangesStoresTheSameValues) {
    for (DeviceKind kind : kBothKinds) {
        SCOPED_TRACE(KindName(kind));
        PreferencesFixture f(PlantUserSettings);
        // Taken after the planting but before the dialog opens, so it holds what a fresh start
        // would read.
        const auto before = PreferencesFixture::Reloaded();
        PreferencesDialog& dialog = f.Open(kind);
        EXPECT_EQ(dialog.windowTitle(), u"Preferences"_s);
        EXPECT_EQ(f.Edit(Id::Nickname)->text(), u"alice"_s);
        EXPECT_EQ(f.Edit(Id::Address)->text(), u"irc.example.net"_s);
        EXPECT_EQ(f.Edit(Id::Port)->text(), u"6697"_s);
        EXPECT_EQ(f.Edit(Id::Password)->text(), u"s3cret"_s);
        EXPECT_EQ(f.List(Id::ServerList)->currentIndex(), 2);
        EXPECT_EQ(f.List(Id::CodePage)->currentData().toUInt(), 1251u);
        EXPECT_EQ(f.Edit(Id::SoundFile)->text(), u"/home/alice/ding.wav"_s);
        EXPECT_TRUE(f.Check(Id::NewMessageSound)->isChecked());
        EXPECT_TRUE(f.Check(Id::SecureConnection)->isChecked());

        f.Ok();
        EXPECT_FALSE(f.IsOpen());
        // OK and Cancel both end with result 0, so the result does not tell them apart; a failed
        // save is reported separately by SaveFailed.
        EXPECT_EQ(dialog.result(), 0);
        EXPECT_FALSE(dialog.SaveFailed());
        ExpectSameSettings(f.settings, *before);
        ExpectSameSettings(*PreferencesFixture::Reloaded(), *before);
        RegistryKey key;
        // The password must be readable under the name that the save uses, not only through the
        // settings.
        EXPECT_EQ(key.ReadSecret(u"Network2Pwd"_s, u"none"_s), u"s3cret"_s);
        EXPECT_EQ(key.FindString(u"Server"_s), std::nullopt)
            << "the earlier versions' values stay as they were";
    }
}

// The desktop shows the Pocket PC form as a window of its own over the main
// window; its OK and Cancel buttons are the two commands.
TEST(PreferencesDialog, OnTheDesktopAWindowWhoseButtonsSaveOrPutBack) {
    for (const char* button : {"OK", "Cancel"}) {
        SCOPED_TRACE(button);
        PreferencesFixture f(PlantUserSettings);
        // Large enough for the form to fit inside with room to spare, which the size and centre
        // checks need.
        f.mainWindow->setGeometry(0, 0, 1000, 700);
        PreferencesDialog& dialog = f.Open(DeviceKind::Desktop);
        EXPECT_LT(dialog.width(), 1000);
        EXPECT_LT(dialog.height(), 700);
        EXPECT_EQ(dialog.geometry().center(), f.mainWindow->geometry().center());
        // The button that picks a sound file exists only in the Pocket PC form and the connection
        // control only in the Smartphone one, so the pair tells which form was built.
        EXPECT_NE(dialog.Control(Id::PickSoundFile), nullptr) << "the Pocket PC form";
        EXPECT_EQ(dialog.Control(Id::Connection), nullptr) << "the Pocket PC form";
        f.Edit(Id::Nickname)->setText(u"bob"_s);
        const SoftKeyBar* bar = SoftKeyBar::Of(&dialog);
        ASSERT_NE(bar, nullptr);
        // The key is found by its text, so its place in the bar does not matter. The loop goes on
        // reading the bar after the click, which works because the fixture keeps the dialog object
        // after it closes.
        for (int key = 0; key < bar->KeyCount(); ++key) {
            if (bar->KeyButton(key)->text() == QString::fromLatin1(button))
                bar->KeyButton(key)->click();
        }
        EXPECT_FALSE(f.IsOpen());
        // The string_view makes this a comparison of characters; == on two plain char pointers
        // would compare addresses.
        EXPECT_EQ(PreferencesFixture::Reloaded()->Nick,
                  button == std::string_view("OK") ? u"bob"_s : u"alice"_s);
    }
}

// Confirming stores two things at once: the edits to the network shown, and that network as the
// active one. Both are checked in memory and again after a reload.
TEST(PreferencesDialog, TheChosenNetworkAndItsPortAreUsedAtTheNextStart) {
    for (DeviceKind kind : kBothKinds) {
        SCOPED_TRACE(KindName(kind));
        PreferencesFixture f;
        f.Open(kind);
        SelectServer(f, kind, 3);
        EXPECT_EQ(f.dialog->ShownNetwork(), 3);
        // Typed after the switch, because a switch fills the field with the port of the network it
        // arrives at.
        f.Edit(Id::Port)->setText(u"7000"_s);
        f.Edit(Id::SoundFile)->setText(u"/sounds/new.wav"_s);
        f.Ok();

        EXPECT_EQ(f.settings.ActiveNetwork, 3u);
        EXPECT_EQ(ServerOf(f.settings, 3).port, 7000);
        EXPECT_EQ(f.settings.CurrentConnectionParameters().port, 7000u);
        const auto next = PreferencesFixture::Reloaded();
        EXPECT_EQ(next->ActiveNetwork, 3u);
        EXPECT_EQ(next->CurrentConnectionParameters().port, 7000u);
        EXPECT_EQ(next->CurrentConnectionParameters().server, ServerOf(f.settings, 3).host);
        EXPECT_EQ(next->SndFile, u"/sounds/new.wav"_s);
    }
}

// Leaving a network moves the fields into the dialog's own copy, and coming back shows them from
// there. The settings must get none of it unless OK is pressed.
TEST(PreferencesDialog, EditsOfANetworkSurviveASwitchAndCancelDropsThem) {
    for (DeviceKind kind : kBothKinds) {
        SCOPED_TRACE(KindName(kind));
        PreferencesFixture f;
        // A copy and not a reference, or the comparison after Cancel would be of the network with
        // itself.
        const Network builtIn = f.settings.Networks[1];
        f.Open(kind);
        SelectServer(f, kind, 1);
        f.Edit(Id::Address)->setText(u"irc.edited.net"_s);
        f.Edit(Id::Port)->setText(u"6697"_s);
        f.Edit(Id::Password)->setText(u"pw1"_s);
        f.Edit(Id::Account)->setText(u"acct1"_s);
        f.Edit(Id::AccountPassword)->setText(u"acctpw1"_s);
        // Row 14 is the last of the code page table, UTF-8 with number 65001, as the check after
        // the return confirms.
        f.List(Id::CodePage)->setCurrentIndex(14);
        SelectServer(f, kind, 2);
        // Network 2 has no login of its own, so anything still in these fields would have been
        // carried over from network 1.
        EXPECT_EQ(f.Edit(Id::Account)->text(), u""_s);
        EXPECT_EQ(f.Edit(Id::AccountPassword)->text(), u""_s);

        // The list entry takes on the edited address as soon as the network is left, before
        // anything is saved.
        EXPECT_EQ(f.List(Id::ServerList)->itemText(1), u"irc.edited.net"_s);
        EXPECT_EQ(f.Edit(Id::Address)->text(), ServerOf(f.settings, 2).host);
        EXPECT_EQ(f.Edit(Id::Port)->text(), u"6667"_s);
        EXPECT_EQ(f.Edit(Id::Password)->text(), u""_s);
        EXPECT_EQ(f.List(Id::CodePage)->currentIndex(), 0);

        // On a Smartphone this goes forward through the remaining networks and round to the first
        // ones, so the edits must survive several switches and not just one.
        SelectServer(f, kind, 1);
        EXPECT_EQ(f.Edit(Id::Address)->text(), u"irc.edited.net"_s);
        EXPECT_EQ(f.Edit(Id::Port)->text(), u"6697"_s);
        EXPECT_EQ(f.Edit(Id::Password)->text(), u"pw1"_s);
        EXPECT_EQ(f.Edit(Id::Account)->text(), u"acct1"_s);
        EXPECT_EQ(f.Edit(Id::AccountPassword)->text(), u"acctpw1"_s);
        EXPECT_EQ(f.List(Id::CodePage)->currentData().toUInt(), 65001u);

        f.Cancel();
        EXPECT_FALSE(f.IsOpen());
        EXPECT_EQ(f.dialog->result(), 0);
        // The edits had reached the dialog's copy of network 1, so Cancel has more to discard than
        // the text in the fields.
        EXPECT_EQ(f.settings.Networks[1], builtIn);
        EXPECT_EQ(f.settings.ActiveNetwork, 0u);
        EXPECT_EQ(PreferencesFixture::Reloaded()->Networks[1], builtIn);
    }
}

// What the user does to tick or untick a box: a tap on Pocket PC, the
// Action key (Space) on a Smartphone, which has no pointer.
void Toggle(QCheckBox* box, DeviceKind kind) {
    if (kind == DeviceKind::PocketPC) {
        box->click();
        return;
    }
    // The box gets the focus first, as on the device, where the key goes to the focused control.
    box->setFocus();
    // A check box changes on the release of Space, so a press alone would leave it as it was.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, u" "_s);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, u" "_s);
    QApplication::sendEvent(box, &press);
    QApplication::sendEvent(box, &release);
}

// Toggling swaps only the two usual ports: off turns 6697 into 6667, on turns 6667 into 6697, and
// 7000 stays in either case. The second half checks that each network keeps its own flag and port
// through switches and the save.
TEST(PreferencesDialog, TheTlsBoxIsPerNetworkAndTheUsualPortFollowsIt) {
    for (DeviceKind kind : kBothKinds) {
        SCOPED_TRACE(KindName(kind));
        PreferencesFixture f(PlantUserSettings);
        f.Open(kind);
        QCheckBox* tls = f.Check(Id::SecureConnection);
        QLineEdit* port = f.Edit(Id::Port);
        ASSERT_TRUE(tls->isChecked());
        Toggle(tls, kind);
        EXPECT_FALSE(tls->isChecked());
        EXPECT_EQ(port->text(), u"6667"_s);
        Toggle(tls, kind);
        EXPECT_EQ(port->text(), u"6697"_s);
        port->setText(u"7000"_s);
        Toggle(tls, kind);
        EXPECT_EQ(port->text(), u"7000"_s) << "a port of the user's own stays";

        // Showing another slot's flag changes no port; each slot keeps its own.
        SelectServer(f, kind, 0);
        EXPECT_FALSE(tls->isChecked());
        EXPECT_EQ(port->text(), u"6667"_s);
        Toggle(tls, kind);
        EXPECT_EQ(port->text(), u"6697"_s);
        // Network 0 was ticked just before, so a ticked box here would mean that the flag had been
        // carried over.
        SelectServer(f, kind, 1);
        EXPECT_FALSE(tls->isChecked());
        SelectServer(f, kind, 2);
        EXPECT_FALSE(tls->isChecked());
        EXPECT_EQ(port->text(), u"7000"_s);
        // OK comes with network 2 on view, so that one stays active and the last check below reads
        // its flag.
        f.Ok();

        const auto next = PreferencesFixture::Reloaded();
        EXPECT_TRUE(ServerOf(*next, 0).tls);
        EXPECT_EQ(ServerOf(*next, 0).port, 6697);
        EXPECT_FALSE(ServerOf(*next, 2).tls);
        EXPECT_EQ(ServerOf(*next, 2).port, 7000);
        EXPECT_EQ(ServerOf(*next, 2).trustedFingerprint, QString(64, u'a'))
            << "the trusted certificate stays with its server";
        EXPECT_FALSE(next->CurrentConnectionParameters().tls);
    }
}

// Two networks are changed, since they sit in different places at Cancel: the flag of network 2
// has moved into the dialog's copy on the switch, while that of network 4 is still only in its
// box.
TEST(PreferencesDialog, CancelPutsTheTlsFlagsBack) {
    PreferencesFixture f(PlantUserSettings);
    const auto before = PreferencesFixture::Reloaded();
    f.Open(DeviceKind::PocketPC);
    Toggle(f.Check(Id::SecureConnection), DeviceKind::PocketPC);
    SelectServer(f, DeviceKind::PocketPC, 4);
    Toggle(f.Check(Id::SecureConnection), DeviceKind::PocketPC);
    f.Cancel();
    ExpectSameSettings(f.settings, *before);
    ExpectSameSettings(*PreferencesFixture::Reloaded(), *before);
}

// No switch takes place here, so the new nick exists only in the field. The settings in memory are
// checked as well as the store, because the running program goes on using them.
TEST(PreferencesDialog, CancelAfterANickChangeKeepsAndStoresNothingNew) {
    PreferencesFixture f(PlantUserSettings);
    f.Open(DeviceKind::Smartphone);
    f.Edit(Id::Nickname)->setText(u"bob"_s);
    f.Cancel();

    EXPECT_FALSE(f.IsOpen());
    EXPECT_EQ(f.settings.Nick, u"alice"_s);
    EXPECT_EQ(PreferencesFixture::Reloaded()->Nick, u"alice"_s);
}

// Whatever the dialog moved between the controls and its copy on a switch
// of networks, Cancel leaves the record as the dialog found it: the active
// network's login and the option flags read on the way included.
TEST(PreferencesDialog, CancelAfterASwitchPutsTheWholeRecordBack) {
    for (DeviceKind kind : kBothKinds) {
        SCOPED_TRACE(KindName(kind));
        // Networks 2 and 4 get different logins, so that values of one left behind in the other
        // show up in the comparison.
        PreferencesFixture f([](RegistryKey& key) {
            PlantUserSettings(key);
            key.WriteString(u"Account2"_s, u"alice"_s);
            key.WriteSecret(u"AccountPwd2"_s, u"alicepw"_s);
            key.WriteString(u"ClientCert2"_s, u"/home/alice/alice.pem"_s);
            key.WriteString(u"Server4"_s, u"irc.other.net"_s);
            key.WriteString(u"Account4"_s, u"other"_s);
            key.WriteSecret(u"AccountPwd4"_s, u"otherpw"_s);
            key.WriteString(u"ClientCert4"_s, u"/home/alice/other.pem"_s);
        });
        const auto before = PreferencesFixture::Reloaded();
        // The rest proves nothing unless the planted login really belongs to the active network,
        // so this stops the test early.
        ASSERT_EQ(f.settings.CurrentNetwork().login.account, u"alice"_s);
        f.Open(kind);
        // The layouts do not have the same boxes on view, so one that is missing or hidden is
        // passed over. Those toggled change flags that must be undone along with the networks.
        for (Id box : {Id::T9, Id::NewMessageSound, Id::PreventSuspend}) {
            if (QCheckBox* check = f.Check(box); check != nullptr && check->isVisible())
                Toggle(check, kind);
        }
        SelectServer(f, kind, 4);
        ASSERT_EQ(f.Edit(Id::Account)->text(), u"other"_s) << "the switch showed network 4";
        f.Cancel();

        // The connection parameters are checked on top of the record, since they are what the next
        // connection would take its login from.
        ExpectSameSettings(f.settings, *before);
        EXPECT_EQ(f.settings.CurrentConnectionParameters().account, u"alice"_s);
        EXPECT_EQ(f.settings.CurrentConnectionParameters().accountPassword, u"alicepw"_s);
        ExpectSameSettings(*PreferencesFixture::Reloaded(), *before);
    }
}

// An empty field and 4294967296, one more than 32 bits can hold, give no number at all. Smaller
// numbers above 65535 are treated differently: they are accepted and cut to 16 bits.
TEST(PreferencesDialog, AnUnreadablePortBeepsFocusesThePortAndSavesNothing) {
    for (const char* port : {"", "4294967296"}) {
        SCOPED_TRACE(port);
        PreferencesFixture f;
        f.Open(DeviceKind::PocketPC);
        f.Edit(Id::Nickname)->setText(u"bob"_s);
        f.Edit(Id::Port)->setText(QString::fromLatin1(port));
        f.Ok();

        // The fixture notes each control that was refused; exactly one entry means that a single
        // OK complained once.
        EXPECT_EQ(f.rejected, std::vector<ControlId>{Id::Port});
        EXPECT_EQ(f.dialog->focusWidget(), f.Edit(Id::Port));
        EXPECT_TRUE(f.IsOpen());
        // The nick was valid but must not be stored on its own: a refused port holds back the
        // whole save. The expected name is the built-in one.
        EXPECT_EQ(PreferencesFixture::Reloaded()->Nick, u"orvex"_s);

        // Mended, the dialog still works: a port typed in saves.
        f.Edit(Id::Port)->setText(u"6668"_s);
        f.Ok();
        EXPECT_FALSE(f.IsOpen());
        EXPECT_EQ(PreferencesFixture::Reloaded()->CurrentConnectionParameters().port, 6668u);
    }
}

// Each option is set to the opposite of its default, so a value that was never stored shows up.
// LinesKept is pulled to the nearest limit instead of being refused: 3 becomes kMinLinesKept and
// 99999 becomes kMaxLinesKept.
TEST(PreferencesDialog, TheChatOptionsAreStoredAndLinesKeptStaysWithinItsLimits) {
    const struct {
        const char* typed;
        std::uint32_t kept;
    } rows[] = {{"500", 500}, {"3", kMinLinesKept}, {"99999", kMaxLinesKept}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        PreferencesFixture f;
        f.Open(DeviceKind::Smartphone);
        EXPECT_TRUE(f.Check(Id::ShowColours)->isChecked());
        EXPECT_TRUE(f.Check(Id::Notify)->isChecked());
        EXPECT_FALSE(f.Check(Id::ChatLogs)->isChecked());
        EXPECT_EQ(f.Edit(Id::LinesKept)->text(), u"200"_s);
        f.Check(Id::ShowColours)->setChecked(false);
        f.Check(Id::Notify)->setChecked(false);
        f.Check(Id::ChatLogs)->setChecked(true);
        f.Edit(Id::HighlightWords)->setText(u"orvex, release"_s);
        f.Edit(Id::LinesKept)->setText(QString::fromLatin1(row.typed));
        f.Ok();

        // An open dialog would mean that nothing was saved, and the checks below would then only
        // report the defaults.
        ASSERT_FALSE(f.IsOpen());
        const auto stored = PreferencesFixture::Reloaded();
        EXPECT_EQ(stored->ShowColours, 0u);
        EXPECT_EQ(stored->Notify, 0u);
        EXPECT_EQ(stored->ChatLogs, 1u);
        EXPECT_EQ(stored->HighlightWords, u"orvex, release"_s);
        EXPECT_EQ(stored->LinesKept, row.kept);
    }
}

// The translations are those beside the program: a test program has none,
// so the list offers the system's languages alone.
TEST(PreferencesDialog, TheLanguageIsTheSystemsFirstAndAStoredOneIsKept) {
    {
        // The inner scope ends this fixture before the next one plants its values, as Reloaded
        // takes no fixture and could not tell two apart.
        PreferencesFixture f;
        f.Open(DeviceKind::PocketPC);
        QComboBox* languages = f.List(Id::Language);
        ASSERT_GE(languages->count(), 1);
        EXPECT_EQ(languages->itemText(0), u"System"_s);
        EXPECT_EQ(languages->currentIndex(), 0);
        f.Ok();
        EXPECT_EQ(PreferencesFixture::Reloaded()->Language, QString());
    }
    // A language whose translation is gone selects nothing and stays stored.
    PreferencesFixture f([](RegistryKey& key) { key.WriteString(u"Language"_s, u"fi"_s); });
    f.Open(DeviceKind::Smartphone);
    // With no entry selected, OK must leave the stored name alone; taking the selection would
    // replace it with an empty one.
    EXPECT_EQ(f.List(Id::Language)->currentIndex(), -1);
    f.Ok();
    EXPECT_EQ(PreferencesFixture::Reloaded()->Language, u"fi"_s);
    EXPECT_EQ(StoredLanguage(), u"fi"_s) << "what the next start reads";
}

// Sends a single key by hand, because SelectServer would wait forever for a switch that the dialog
// refuses. The list must go back to network 0, or it would name one network while the fields
// showed another.
TEST(PreferencesDialog, ASwitchAwayFromAnUnreadablePortStaysOnTheNetwork) {
    PreferencesFixture f;
    f.Open(DeviceKind::Smartphone);
    f.Edit(Id::Password)->setText(u"typed"_s);
    f.Edit(Id::Port)->clear();
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(f.List(Id::ServerList), &right);

    EXPECT_EQ(f.rejected, std::vector<ControlId>{Id::Port});
    EXPECT_EQ(f.dialog->ShownNetwork(), 0);
    EXPECT_EQ(f.List(Id::ServerList)->currentIndex(), 0);
    f.Edit(Id::Port)->setText(u"6667"_s);
    f.Ok();
    EXPECT_EQ(ServerOf(f.settings, 0).port, 6667) << "no port 0 stored into the network";
    // The refused switch must not have reloaded the fields, so the password typed before it is
    // still there.
    EXPECT_EQ(f.Edit(Id::Password)->text(), u"typed"_s);
}

TEST(PreferencesDialog, ACodePageOutsideTheTableIsKept) {
    // Slot 0 has a code page with a row in the table and slot 2 has 1250, which has none, so
    // switching between them covers both cases.
    PreferencesFixture f([](RegistryKey& key) {
        key.WriteString(u"Server0"_s, u"irc.one.example"_s);
        key.WriteNumber(u"CodePage0"_s, 1251);
        key.WriteString(u"Server2"_s, u"irc.two.example"_s);
        key.WriteNumber(u"CodePage2"_s, 1250);
        key.WriteNumber(u"aserv"_s, 2);
    });
    f.Open(DeviceKind::PocketPC);
    // No row is selected for such a number. The data of an empty selection reads as 0, which is
    // the number of the Active Code Page row, so OK must keep the network's own value instead of
    // reading the list.
    EXPECT_EQ(f.List(Id::CodePage)->currentIndex(), -1);
    f.Ok();
    EXPECT_EQ(f.settings.CurrentNetwork().codePage, 1250u);
    EXPECT_EQ(PreferencesFixture::Reloaded()->CurrentNetwork().codePage, 1250u);

    // Arriving from a slot whose code page has a row must not carry that row
    // over to the slot that has none.
    f.Open(DeviceKind::PocketPC);
    SelectServer(f, DeviceKind::PocketPC, 0);
    EXPECT_EQ(f.List(Id::CodePage)->currentData().toUInt(), 1251u);
    SelectServer(f, DeviceKind::PocketPC, 2);
    EXPECT_EQ(f.List(Id::CodePage)->currentIndex(), -1);
    f.Ok();
    EXPECT_EQ(f.settings.Networks[2].codePage, 1250u);
    // The other network must not lose its value either: the empty selection of slot 2 may not
    // spread to slot 0.
    EXPECT_EQ(f.settings.Networks[0].codePage, 1251u);
}

// The field accepts up to 4294967295, and the port keeps the remainder of a division by 65536:
// 70000 - 65536 gives 4464, and 4294967295 gives 65535.
TEST(PreferencesDialog, APortAboveTheTcpRangeKeepsItsLow16Bits) {
    const struct {
        const char* typed;
        std::uint16_t port;
    } cases[] = {
        {"65535", 65535},
        {"70000", 4464},
        {"4294967295", 65535},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        PreferencesFixture f;
        f.Open(DeviceKind::Smartphone);
        f.Edit(Id::Port)->setText(QString::fromLatin1(c.typed));
        f.Ok();
        EXPECT_FALSE(f.IsOpen());
        EXPECT_EQ(ServerOf(f.settings, 0).port, c.port);
        EXPECT_EQ(ServerOf(*PreferencesFixture::Reloaded(), 0).port, c.port);
    }
}

TEST(PreferencesDialog, WithoutItsSoftKeyBarOkSavesNothing) {
    PreferencesFixture f(PlantUserSettings);
    // Built by hand instead of through Open, with a bar id for which there is no bar. The controls
    // then stay unfilled, and an OK that read them would replace the user's settings with empty
    // text.
    f.dialog = std::make_unique<PreferencesDialog>(
        f.settings, DeviceKind::Smartphone, static_cast<SoftKeyBarId>(9999), f.mainWindow.get());
    f.dialog->open();
    // Confirms that the fields are really empty, so that the checks after OK mean something.
    EXPECT_EQ(f.Edit(Id::Nickname)->text(), u""_s);
    f.Ok();

    EXPECT_FALSE(f.IsOpen());
    EXPECT_EQ(f.settings.Nick, u"alice"_s);
    EXPECT_EQ(f.settings.CurrentConnectionParameters().server, u"irc.example.net"_s);
    // Nor does another save of the settings take the empty sound-file field.
    EXPECT_TRUE(f.settings.SaveSettings());
    EXPECT_EQ(PreferencesFixture::Reloaded()->SndFile, u"/home/alice/ding.wav"_s);
}

// Sends the keys straight to the focused fields and checks that the fields use them, so that they
// do not reach the dialog as commands.
TEST(PreferencesDialog, SmartphoneKeysEditAndMoveWithoutClosing) {
    PreferencesFixture f(PlantUserSettings);
    f.Open(DeviceKind::Smartphone);
    QLineEdit* nick = f.Edit(Id::Nickname);
    nick->setFocus();
    // Puts the caret at the end with nothing selected; with a selection, Back would delete all of
    // it and not one character.
    nick->end(false);
    const auto press = [](QWidget* target, Qt::Key key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    };
    // The Back key arrives as Escape, which by default closes a Qt dialog. Here it must act in the
    // field, turning alice into alic.
    press(nick, Qt::Key_Escape);
    EXPECT_EQ(nick->text(), u"alic"_s) << "Back deletes before the caret";
    EXPECT_TRUE(f.IsOpen());

    // Down and Up move between neighbouring fields: from the nickname to the user name, and back
    // to where it started.
    press(nick, Qt::Key_Down);
    EXPECT_EQ(f.dialog->focusWidget(), f.Edit(Id::Username));
    press(f.Edit(Id::Username), Qt::Key_Up);
    EXPECT_EQ(f.dialog->focusWidget(), nick);
}

} // namespace
} // namespace orvex
