// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's channel list window and its readable WHOIS, against a real
// server, and the window alone with a listing of fifty thousand channels.
#include "events/ChannelListing.h"
#include "shell/ChannelListModel.h"
#include "shell/ChannelListWindow.h"
#include "tests/shell/WindowFixture.h"
#include "tests/support/NgircdServer.h"
#include "tests/support/ScriptedPeer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>

namespace orvex::test {
namespace {

QStringList NamesShown(const ChannelListWindow& list) {
    QStringList names;
    const QAbstractItemModel* model = list.Table()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, ChannelListModel::Name).data().toString();
    return names;
}

class ChannelListTest : public WindowFixture {
protected:
    ChannelListWindow* ListWindow() { return window->findChild<ChannelListWindow*>(); }
};

// /list fills the window (topic formatting stripped), Enter joins the chosen
// row; a WHOIS shows as one block in the shown tab with its units.
TEST_F(ChannelListTest, ListAndWhoisOnARealServer) {
    NgircdServer server;
    ASSERT_TRUE(server.IsRunning()) << server.Log();
    StoredSettings stored;
    stored.port = server.port();
    Build(DeviceKind::Desktop, stored);
    window->RunCommand(CommandId::Connect);
    ASSERT_TRUE(WaitForLine("System", "Orvex test server"));
    ScriptedPeer alice;
    ScriptedPeer bob;
    ASSERT_TRUE(alice.Register(server.port(), "alice"));
    ASSERT_TRUE(bob.Register(server.port(), "bob"));
    alice.Send("JOIN #tea");
    bob.Send("JOIN #tea");
    alice.Send("TOPIC #tea :\x02"
               "all\x02 about tea");
    bob.Send("JOIN #quiet");
    // The server has done all of it once bob hears the topic and his join.
    ASSERT_TRUE(bob.WaitFor("about tea"));
    ASSERT_TRUE(bob.WaitFor("JOIN :#quiet"));

    Type("/list");
    ASSERT_TRUE(ProcessEventsUntil([&] {
        return ListWindow() != nullptr && ListWindow()->isVisible() &&
               window->Session().Listing().Complete() &&
               NamesShown(*ListWindow()).size() == window->Session().Listing().Entries().size();
    }));
    ChannelListWindow& list = *ListWindow();
    // ngircd lists its own &SERVER channel beside ours.
    EXPECT_EQ(NamesShown(list).value(0), "#tea") << "most users first";
    EXPECT_TRUE(NamesShown(list).contains("#quiet"));
    EXPECT_EQ(list.Table()->model()->index(0, ChannelListModel::Topic).data().toString(),
              "all about tea");
    EXPECT_FALSE(TabShows("System", "#tea")) << "the list goes to its window, not to System";
    list.LeastUsersBox()->setValue(2);
    EXPECT_EQ(NamesShown(list), (QStringList{"#tea"}));
    list.LeastUsersBox()->setValue(0);
    list.FilterBox()->setText("QUI");
    EXPECT_EQ(NamesShown(list), (QStringList{"#quiet"}));
    list.Table()->setCurrentIndex(list.Table()->model()->index(0, 0));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&list, &enter);
    EXPECT_TRUE(
        ProcessEventsUntil([&] { return window->Session().Tabs().CurrentName() == "#quiet"; }));

    Type("/whois alice");
    ASSERT_TRUE(WaitForLine("#quiet", "- server: "));
    const QString shown = TextOf("#quiet");
    EXPECT_TRUE(shown.contains("* alice is ")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("- channels: ")) << shown.toStdString();
    EXPECT_TRUE(
        shown.contains(QRegularExpression(R"(- idle \d+ s, signed on \d+ \S+ \d{4} \d\d:\d\d)")))
        << shown.toStdString();
    EXPECT_FALSE(TabShows("System", "alice is")) << "nothing of the WHOIS in System";
}

// Fifty thousand channels fill a chunk a turn: the event loop runs between
// the chunks, and sorting and filtering hold for the whole list.
TEST(ChannelListWindowTest, FiftyThousandChannelsFillWithoutHoldingTheEventLoop) {
    constexpr int kChannels = 50000;
    ChannelListing listing;
    for (int i = 0; i < kChannels; ++i)
        listing.Add({QStringLiteral("#chan%1").arg(i), i % 100, QStringLiteral("topic %1").arg(i)});
    listing.End();
    QStringList joined;
    ChannelListWindow list(
        listing,
        {[] {}, [] { return true; }, [&joined](const QString& channel) { joined << channel; }},
        nullptr);
    int turns = 0;
    QTimer turn;
    QObject::connect(&turn, &QTimer::timeout, [&turns] { ++turns; });
    turn.start(0);
    list.Open();
    EXPECT_LT(list.RowsTaken(), kChannels) << "the first turn takes one chunk only";
    ASSERT_TRUE(ProcessEventsUntil([&] { return list.RowsTaken() == kChannels; }));
    EXPECT_GE(turns, kChannels / ChannelListWindow::kChunk - 1);

    const QAbstractItemModel* shown = list.Table()->model();
    EXPECT_EQ(shown->rowCount(), kChannels);
    EXPECT_EQ(shown->index(0, ChannelListModel::Users).data().toString(), "99");
    list.LeastUsersBox()->setValue(99);
    EXPECT_EQ(shown->rowCount(), kChannels / 100);
    list.FilterBox()->setText("topic 49999");
    EXPECT_EQ(NamesShown(list), (QStringList{"#chan49999"}));
    list.Table()->setCurrentIndex(shown->index(0, 0));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&list, &enter);
    EXPECT_EQ(joined, (QStringList{"#chan49999"}));
}

} // namespace
} // namespace orvex::test
