/*
 * Checks the rules that callbacks follow when listeners come, go or destroy things in the middle
 * of a dispatch. Signals, timers and callbacks are tied to a Scope, whose end silences them, and
 * an object released inside a callback lives until that callback has returned. The tests write
 * what ran to a string, counter or list, so that order and number are checked together.
 */
#include "platform/events/Callback.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/Ref.h"
#include "platform/events/Signal.h"
#include "platform/events/SteppedScheduler.h"

#include <gtest/gtest.h>

namespace zelk {
namespace {

struct Counter : Scope {
    void add(int amount) { total += amount; }
    int total = 0;
};

// The first dispatch gives "cadb": c at priority 5, then a and d, which tie at the default, then b
// at -1. The second gives "cab", as d was added for one call.
TEST(Signal, CallsHigherPriorityFirstAndTiesInTheOrderAdded) {
    Scope scope;
    Signal<> signal;
    std::string order;
    signal.add(&scope, [&] { order += 'a'; });
    signal.add(
        &scope, [&] { order += 'b'; }, -1);
    signal.add(
        &scope, [&] { order += 'c'; }, 5);
    signal.addOnce(&scope, [&] { order += 'd'; });

    signal.dispatch();
    signal.dispatch();
    EXPECT_EQ(order, "cadbcab");
}

TEST(Signal, HoldsAMemberFunctionOnlyOnce) {
    Counter counter;
    Signal<int> signal;
    signal.add(&counter, &Counter::add);
    signal.add(&counter, &Counter::add);
    // A total of 3, not 6, shows that the second add made no second entry.
    signal.dispatch(3);
    signal.remove(&counter, &Counter::add);
    signal.dispatch(4);
    EXPECT_EQ(counter.total, 3);
}

TEST(Signal, SkipsListenersAddedOrRemovedDuringADispatch) {
    Scope scope;
    Signal<> signal;
    std::string heard;
    Connection first;
    Connection second;
    // A string of 40 characters normally lives on the heap, so captures freed by the cancellation
    // would show up as a read of freed memory.
    first = signal.add(&scope, [&, mark = std::string(40, 'a')] {
        first.cancel();
        second.cancel();
        signal.add(&scope, [&] { heard += 'c'; });
        heard += mark.front(); // The captures outlive the cancellation.
    });
    second = signal.add(&scope, [&] { heard += 'b'; });

    signal.dispatch();
    EXPECT_EQ(heard, "a");
    signal.dispatch();
    EXPECT_EQ(heard, "ac");
}

TEST(Signal, MayBeDestroyedByItsOwnListener) {
    Counter counter;
    auto signal = std::make_unique<Signal<int>>();
    // The signal is gone once this listener has run, so dispatch() must stop without touching it
    // or calling the next listener.
    signal->add(&counter, [&] { signal.reset(); });
    signal->add(&counter, &Counter::add);
    signal->dispatch(1);
    EXPECT_EQ(counter.total, 0);
}

TEST(Scope, EndsItsListenersTimersAndCallbacksAndFreesTheirCaptures) {
    SteppedScheduler time;
    Signal<> signal;
    const auto calls = std::make_shared<int>(0);
    const auto count = [calls] { ++*calls; };
    Callback<> reply;
    {
        Scope owner;
        signal.add(&owner, count);
        time.after(&owner, 10ms, count);
        time.everyFrame(&owner, count);
        reply = {&owner, count};
    }
    signal.dispatch();
    time.advance(1s);
    reply();
    EXPECT_EQ(*calls, 0);
    // The two owners left are calls itself and the copy inside count. Any more would mean that a
    // listener, timer or callback still holds its capture.
    EXPECT_EQ(calls.use_count(), 2);
}

TEST(Ref, KeepsAnObjectReleasedInAnEventUntilTheEventHasReturned) {
    struct Tracked : RefCounted {
        explicit Tracked(bool& gone) : gone(gone) {}
        ~Tracked() override { gone = true; }
        bool& gone;
    };
    bool droppedGone = false;
    bool rescuedGone = false;
    auto dropped = make<Tracked>(droppedGone);
    auto rescued = make<Tracked>(rescuedGone);

    Scope scope;
    // Both objects lose their last reference inside the callback. The one that gets a new
    // reference before it returns survives; the other is destroyed on return.
    Callback<>(&scope, [&] {
        Tracked* plain = rescued;
        dropped = rescued = nullptr;
        EXPECT_FALSE(droppedGone);
        rescued = plain;
    })();
    EXPECT_TRUE(droppedGone);
    EXPECT_FALSE(rescuedGone);
}

TEST(EventDispatcher, KeepsEventClassesOfOneNameApart) {
    struct Reply : Event {
        using Event::Event;
    };
    // Shares its name with the plain change event, so the event class alone can tell the two
    // apart.
    constexpr EventType<Reply> replyChanged{"change"};
    EventDispatcher bus;
    int replies = 0;
    bus.addEventListener(replyChanged, &bus, [&](Reply&) { ++replies; });
    bus.dispatchEvent(Event(Event::CHANGE));
    bus.dispatchEvent(Reply(replyChanged));
    EXPECT_EQ(replies, 1);
}

TEST(Scheduler, RunsEachTimerAtItsOwnTime) {
    SteppedScheduler time;
    Scope scope;
    std::vector<qint64> moments;
    const auto note = [&] { moments.push_back(time.now().count()); };
    Connection beat = time.every(&scope, 400ms, note);
    // A delay of zero set at 500 ms still runs at 500 ms, within the same advance.
    time.after(&scope, 500ms, [&] { time.after(&scope, 0ms, note); });
    // Cancels the beat between its runs at 1200 and 1600 ms, so 1200 is the last one noted.
    time.after(&scope, 1300ms, [&] { beat.cancel(); });

    time.advance(5s);
    EXPECT_EQ(moments, (std::vector<qint64>{400, 500, 800, 1200}));
}

} // namespace
} // namespace zelk
