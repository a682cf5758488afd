// SPDX-License-Identifier: GPL-3.0-or-later
// What a server learns of the user's logins after Preferences: only the
// active slot's, whatever the user looked at before pressing Cancel.
#include "settings/preferences/PreferencesForm.h"
#include "tests/shell/WindowFixture.h"
#include "tests/support/ScriptedServer.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTimer>

namespace orvex::test {
namespace {

// Two login slots are stored, Preferences is opened, the second slot is looked at and the dialog
// cancelled; then the window connects and the lines the server received show which login went out.
// PlainLogin builds the line to look for: the account twice and the password, parted by zero bytes
// and encoded in Base64, as SASL PLAIN has it.
std::string PlainLogin(const char* account, const char* password) {
    const QByteArray name(account);
    return "AUTHENTICATE " + (name + '\0' + name + '\0' + password).toBase64().toStdString();
}

class PreferencesLoginTest : public WindowFixture {
protected:
    ScriptedServer server{{"sasl", "", "alice", "alicepw"}};
};

TEST_F(PreferencesLoginTest, CancelAfterLookingAtAnotherSlotLogsInWithTheActiveOne) {
    {
        RegistryKey key;
        key.WriteString(QStringLiteral("Account0"), QStringLiteral("alice"));
        key.WriteSecret(QStringLiteral("AccountPwd0"), QStringLiteral("alicepw"));
        key.WriteString(QStringLiteral("Server1"), QStringLiteral("127.0.0.1"));
        // The second slot has a full login too, so sending it would leave a line to find.
        key.WriteString(QStringLiteral("Account1"), QStringLiteral("other"));
        key.WriteSecret(QStringLiteral("AccountPwd1"), QStringLiteral("otherpw"));
        ASSERT_TRUE(key.Commit());
    }
    StoredSettings stored;
    stored.port = server.port();
    Build(DeviceKind::PocketPC, stored);
    bool cancelled = false;
    // Queued beforehand, because the command doesn't return until the modal dialog is closed.
    QTimer::singleShot(0, [&cancelled] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* serverList = dialog->findChild<QComboBox*>(ControlName(ControlId::ServerList));
        ASSERT_NE(serverList, nullptr);
        serverList->setCurrentIndex(1);
        dialog->reject();
        // Set last: a failed assertion leaves only this lambda, and the flag then stops the test
        // itself.
        cancelled = true;
    });
    window->RunCommand(CommandId::Preferences);
    ASSERT_TRUE(cancelled);

    window->RunCommand(CommandId::Connect);
    // Once registered, the login has been sent, so a missing line is final.
    ASSERT_TRUE(ProcessEventsUntil([&] { return server.IsRegistered(); }));
    EXPECT_TRUE(server.HasReceived(PlainLogin("alice", "alicepw")));
    EXPECT_FALSE(server.HasReceived(PlainLogin("other", "otherpw")))
        << "the slot only looked at sent its login";
}

} // namespace
} // namespace orvex::test
