/*
 * Passes events from a sending thread to a serving one and checks who waits for whom. Deliver
 * parks the event, calls the wake and blocks; ServePending, run in another thread, calls the
 * handler on that same event and lets the sender go on. Cancel frees a sender whose event nobody
 * has taken, but not one whose handler is already running. Handler and wake are set before the
 * first Deliver.
 */
#include "irc/EventHandoff.h"

#include <QCoreApplication>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <future>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace orvex {
namespace {

using namespace std::chrono_literals;

// What the main window will do: the wake queues ServePending into the loop.
void ServeFromEventLoop(EventHandoff& handoff, QObject& context) {
    handoff.SetWake([&] {
        // Queued, so ServePending runs in the thread of context whichever thread calls the wake.
        QMetaObject::invokeMethod(
            &context, [&] { handoff.ServePending(); }, Qt::QueuedConnection);
    });
}

TEST(EventHandoffTest, EventLoopServesEachEventInOrderWhileTheSenderWaits) {
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    QObject context;
    EventHandoff handoff;
    std::vector<IrcEventType> handled;
    std::atomic<bool> wrongThread = false;
    handoff.SetHandler([&](IrcEvent& event) {
        wrongThread = wrongThread || QThread::currentThread() != app.thread();
        handled.push_back(event.type);
        event.text = "seen"; // the sender reads it back after Deliver
    });
    ServeFromEventLoop(handoff, context);

    std::vector<QString> answers;
    std::thread sender([&] {
        for (IrcEventType type : {IrcEventType::Join, IrcEventType::Privmsg, IrcEventType::Kick}) {
            IrcEvent event;
            event.type = type;
            handoff.Deliver(event);
            // Deliver returns only after the handler is done, so the sender can read its own local
            // event without a lock.
            answers.push_back(event.text);
        }
        QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    QTimer::singleShot(10000, &app, &QCoreApplication::quit); // a hang fails, not blocks
    app.exec();
    sender.join();

    EXPECT_EQ(handled,
              (std::vector{IrcEventType::Join, IrcEventType::Privmsg, IrcEventType::Kick}));
    EXPECT_EQ(answers, (std::vector<QString>{"seen", "seen", "seen"}));
    EXPECT_FALSE(wrongThread);
}

TEST(EventHandoffTest, CancelReleasesABlockedSenderAndRefusesLaterEvents) {
    EventHandoff handoff;
    std::promise<void> parked;
    // A promise can be set only once and throws after that, so the delivery refused at the end
    // must not call the wake again.
    handoff.SetWake([&] { parked.set_value(); });
    auto delivered = std::async(std::launch::async, [&] {
        IrcEvent event;
        return handoff.Deliver(event);
    });
    parked.get_future().wait();
    EXPECT_EQ(delivered.wait_for(20ms), std::future_status::timeout); // nobody serves
    handoff.Cancel();
    ASSERT_EQ(delivered.wait_for(5s), std::future_status::ready);
    EXPECT_FALSE(delivered.get());
    EXPECT_FALSE(handoff.ServePending());
    IrcEvent later;
    EXPECT_FALSE(handoff.Deliver(later));
}

TEST(EventHandoffTest, CancelDuringAHandlerLetsItFinishFirst) {
    EventHandoff handoff;
    std::promise<void> inHandler;
    std::promise<void> mayFinish;
    std::atomic<bool> finished = false;
    handoff.SetHandler([&](IrcEvent&) {
        inHandler.set_value();
        mayFinish.get_future().wait();
        finished = true;
    });
    std::thread ui;
    handoff.SetWake([&] { ui = std::thread([&] { handoff.ServePending(); }); });
    auto delivered = std::async(std::launch::async, [&] {
        IrcEvent event;
        const bool result = handoff.Deliver(event);
        // Read in the sender right after Deliver: a return before the handler's end would find
        // finished still false.
        return result && finished;
    });
    inHandler.get_future().wait();
    // Cancel must not wait for the handler itself: this thread alone can let the handler finish,
    // further down, so both would hang.
    handoff.Cancel();
    EXPECT_EQ(delivered.wait_for(20ms), std::future_status::timeout);
    mayFinish.set_value();
    EXPECT_TRUE(delivered.get());
    // Deliver has returned by now, so the wake is done storing the thread in ui and it can be
    // joined.
    ui.join();
}

} // namespace
} // namespace orvex
