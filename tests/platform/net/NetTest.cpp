#include "platform/net/ManualResetEvent.h"
#include "platform/net/TcpSocket.h"
#include "platform/net/Tick.h"
#include "tests/support/LineSocket.h"

#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace orvex {
namespace {

using namespace std::chrono_literals;

TEST(TcpSocketTest, CloseWakesAReceiveBlockedOnAnotherThread) {
    test::LoopbackListener listener;
    TcpSocket socket;
    ASSERT_TRUE(socket.Open());
    ASSERT_TRUE(socket.Connect("127.0.0.1", listener.port()));
    std::optional<test::LineSocket> peer = listener.Accept();
    ASSERT_TRUE(peer);
    auto received = std::async(std::launch::async, [&] {
        char buffer[16];
        return socket.Receive(buffer, sizeof buffer);
    });
    EXPECT_EQ(received.wait_for(50ms), std::future_status::timeout); // really blocked
    socket.Close();
    ASSERT_EQ(received.wait_for(5s), std::future_status::ready);
    EXPECT_LE(received.get(), 0);
    EXPECT_EQ(socket.Handle(), -1);
    EXPECT_EQ(socket.Send("x", 1), -1);
    EXPECT_TRUE(peer->WaitForClose());
}

TEST(TcpSocketTest, RefusedConnectFails) {
    const test::RefusingPort refusing;
    TcpSocket socket;
    ASSERT_TRUE(socket.Open());
    EXPECT_FALSE(socket.Connect("127.0.0.1", refusing.port()));
}

TEST(ManualResetEventTest, StaysSignalledUntilReset) {
    ManualResetEvent event;
    EXPECT_FALSE(event.WaitFor(1ms));
    event.Set();
    event.Wait();
    EXPECT_TRUE(event.WaitFor(0ms));
    event.Reset();
    EXPECT_FALSE(event.IsSet());
    std::thread setter([&] { event.Set(); });
    event.Wait();
    setter.join();
}

std::uint32_t NearWrap() {
    return 0xFFFFFFF0u;
}

TEST(TickTest, SourceCanBeReplacedAndRestored) {
    SetTickSource(NearWrap);
    EXPECT_EQ(TickCount(), 0xFFFFFFF0u);
    EXPECT_EQ(std::uint32_t(0x10u - TickCount()), 0x20u); // elapsed survives the wrap
    SetTickSource(nullptr);
    const std::uint32_t first = TickCount();
    EXPECT_LT(std::uint32_t(TickCount() - first), 1000u);
}

} // namespace
} // namespace orvex
