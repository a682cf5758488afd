// SPDX-License-Identifier: GPL-3.0-or-later
// What others on a real server receive of what is typed: long lines, pasted
// lines and the text commands.
#include "platform/text/CodePage.h"
#include "tests/shell/ServerChatFixture.h"

#include "platform/shell/CommandChannel.h"
#include "resources/ControlId.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace orvex::test {
namespace {

class TypedLinesTest : public ServerChatFixture {
protected:
    // The texts of the lines the peer receives that begin with `framing`
    // after the sender's prefix, until they hold the `bytes` of a text, less
    // a blank per cut; each line is checked against the limit as the peer
    // got it.
    std::vector<std::string> PeerReceivesParts(const std::string& framing, std::size_t bytes) {
        std::vector<std::string> parts;
        std::size_t received = 0;
        while (parts.empty() || received + parts.size() - 1 < bytes) {
            const std::optional<std::string> line = PeerWaitsFor(" " + framing);
            if (!line)
                break;
            EXPECT_LE(line->size() + 2, 512u) << *line;
            parts.push_back(line->substr(line->find(" " + framing) + 1 + framing.size()));
            received += parts.back().size();
        }
        return parts;
    }
};

// A line of 2,000 characters goes out in parts, each a whole line the server
// relays and each shown as it was sent. Joined they give the line back: at
// the blanks they were cut at, or as they are when the line has none.
TEST_F(TypedLinesTest, ALongLineArrivesInWholePartsInUtf8AndIn1251) {
    QString words;
    while (words.size() < 2000)
        words += QString::fromUtf8("Съешь же ещё этих мягких французских булок, да выпей чаю. ");
    words.truncate(2000);
    const QString oneWord(2000, QChar(0x0416));
    for (const std::uint32_t codePage : {65001u, 1251u}) {
        SCOPED_TRACE(codePage);
        StoredSettings stored;
        stored.codePage = codePage;
        Start({}, stored);
        ConnectAndJoinTest();

        for (const QString& text : {words, oneWord}) {
            Type(text);
            const QByteArray wire = WideToBytes(text, codePage);
            const std::vector<std::string> parts =
                PeerReceivesParts("PRIVMSG #test :", static_cast<std::size_t>(wire.size()));
            EXPECT_GT(parts.size(), static_cast<std::size_t>(wire.size()) / 512);
            QStringList shown;
            for (const std::string& part : parts) {
                shown.append(BytesToWide(part, codePage));
                EXPECT_TRUE(TabShows("#test", shown.last())) << part;
            }
            EXPECT_EQ(shown.join(text == words ? u" " : u""), text);
        }

        peer.Close();
        window.reset();
        server.reset();
    }
}

// Pasted lines arrive as one message each, in order; more than five only
// once the question is answered with Send.
TEST_F(TypedLinesTest, PastedLinesArriveAsOneMessageEach) {
    Start();
    ConnectAndJoinTest();
    Type("first line\nsecond line\r\nthird line");
    for (const char* line : {"first line", "second line", "third line"})
        EXPECT_TRUE(PeerWaitsFor(std::string("PRIVMSG #test :") + line)) << line;

    QString question;
    QTimer::singleShot(0, [&question] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        question = dialog->findChild<QLabel*>(ControlName(ControlId::SendLinesQuestion))->text();
        CommandChannel::Of(dialog)->Send(CommandId::SendLines);
    });
    Type("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12");
    EXPECT_EQ(question, "Send 12 lines to #test?");
    for (int i = 1; i <= 12; ++i)
        EXPECT_TRUE(PeerWaitsFor("PRIVMSG #test :" + std::to_string(i))) << i;
    EXPECT_TRUE(window->inputLine->text().isEmpty());
}

} // namespace
} // namespace orvex::test
