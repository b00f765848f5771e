#pragma once

#include "platform/Literals.h"
#include "platform/events/ListenerList.h"

#include <map>
#include <optional>

class QDateTime;

namespace zelk {

/// The one source of time: timers, frames and the wall clock. The program runs on a `LiveScheduler`, tests on a
/// `SteppedScheduler`; the one that was made last is `scheduler()` for as long as it lives.
class Scheduler {
public:
    static constexpr Millis FRAME = 16ms;

    virtual ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Time since the start. It never runs backwards.
    virtual Millis now() const = 0;
    /// Milliseconds since 1970, by the device's clock.
    virtual qint64 epochMillis() const = 0;
    QDateTime localTime() const;

    /// Calls once after `delay`; with no delay, as soon as the current event has returned.
    template <std::derived_from<Scope> Owner, class F>
    Connection after(Owner* owner, Millis delay, F function) {
        return schedule(owner, delay, std::nullopt, Arguments<>::bind(owner, std::move(function)));
    }

    template <std::derived_from<Scope> Owner, class F>
    Connection every(Owner* owner, Millis period, F function) {
        return schedule(owner, period, period, Arguments<>::bind(owner, std::move(function)));
    }

    /// Calls before each frame. Frames run only while someone listens, so stop when nothing moves any more.
    template <std::derived_from<Scope> Owner, class F>
    Connection everyFrame(Owner* owner, F function) {
        const ListenerId id = ListenerId::of(owner, function);
        requestFrame();
        return frameListeners_.add(owner, id, Arguments<>::bind(owner, std::move(function)), 0, false);
    }

protected:
    Scheduler();

    /// When the earliest timer is due; none when nothing waits.
    std::optional<Millis> nextDue();
    /// Runs the timer that `nextDue` told of.
    void runNext();
    virtual void onScheduled() {}

private:
    struct Timer {
        std::shared_ptr<Handler> handler;
        std::optional<Millis> period;
    };

    Connection schedule(Scope* owner, Millis delay, std::optional<Millis> period, Handler::Function function);
    void requestFrame();
    void runFrame();

    Scheduler* previous_;
    std::multimap<Millis, Timer> timers_;
    ListenerList frameListeners_;
    Scope frameScope_;
    Connection frameTimer_;
};

Scheduler& scheduler();

} // namespace zelk
