#include "fuzz/ServerInput.h"

#include "irc/CommandHandlers.h"
#include "irc/IrcConnection.h"
#include "irc/TrafficCounters.h"
#include "platform/text/CodePage.h"
#include "tests/support/LineSocket.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

namespace orvex::fuzz {
namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t kCodePage = 65001;
// The read loop receives at most this much at once.
constexpr std::size_t kLargestReceive = 1023;
constexpr std::size_t kWorkingCopyLength = 254;

// Reads every field of every event and queries the member list while the
// event is handled, as the window does, so that a field pointing outside the
// line or a lock held across the hand-off shows up.
class ReadingSink : public EventSink {
public:
    explicit ReadingSink(const IrcConnection& connection) : connection_(connection) {}

    bool Deliver(IrcEvent& event) override {
        const MessagePrefix none;
        const MessagePrefix& prefix = event.prefix != nullptr ? *event.prefix : none;
        for (const char* field : {prefix.sourceName, prefix.sourceUser, prefix.sourceHost,
                                  prefix.target, event.params}) {
            if (field != nullptr)
                BytesToWide(field, kCodePage);
        }
        QStringList channels;
        if (prefix.sourceName != nullptr)
            connection_.ChannelsOfNick(prefix.sourceName, channels, kCodePage);
        connection_.Members();
        return true;
    }

private:
    const IrcConnection& connection_;
};

// What the client wrote back must be whole lines without a CR, LF or NUL
// inside, each fitting the line buffer.
bool AnswersAreCleanLines(test::LineSocket& server) {
    while (std::optional<std::string> line = server.ReadLine(0ms)) {
        if (line->size() + 2 >= kLineBufferSize ||
            line->find_first_of(std::string_view("\r\0", 2)) != std::string::npos)
            return false;
    }
    return true;
}

bool MembersFitTheWorkingCopy(const IrcConnection& connection) {
    for (const MemberEntry& entry : connection.Members()) {
        if (entry.nick.size() > kWorkingCopyLength || entry.channel.size() > kWorkingCopyLength)
            return false;
    }
    return true;
}

test::LoopbackListener& Server() {
    static test::LoopbackListener listener;
    return listener;
}

} // namespace

bool FeedServerInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return true;
    const std::size_t receiveSize = std::min<std::size_t>(1 + data[0] * 4u, kLargestReceive);

    IrcConnection connection;
    ReadingSink sink(connection);
    connection.InitConnection(&sink, EventMessage, kCodePage);
    RegisterCommandHandlers(connection);
    if (connection.Connect("127.0.0.1", Server().port(), "me", "user", "Real Name", "") != 0)
        return false;
    std::optional<test::LineSocket> server = Server().Accept();
    if (!server || server->ReadLine() != "NICK me" ||
        server->ReadLine() != "USER user * 0 :Real Name")
        return false;

    // Each receive gets a buffer of exactly its size, so the sanitizers see
    // any access past what was received.
    bool clean = true;
    for (std::size_t at = 1; at < size && clean; at += receiveSize) {
        const std::size_t length = std::min(receiveSize, size - at);
        const std::unique_ptr<char[]> receive = std::make_unique<char[]>(length);
        std::memcpy(receive.get(), data + at, length);
        const std::uint32_t sentBefore = totalSent;
        connection.SplitLines(receive.get(), length);
        // Reading only after an answer keeps a receive of one byte cheap.
        clean = (totalSent == sentBefore || AnswersAreCleanLines(*server)) &&
                MembersFitTheWorkingCopy(connection);
    }
    connection.Disconnect();
    return clean;
}

} // namespace orvex::fuzz
