#pragma once

#include "platform/events/Scheduler.h"

namespace zelk {

/// Time that passes only when it is told to, for tests and benchmarks.
class SteppedScheduler : public Scheduler {
public:
    Millis now() const override { return now_; }
    qint64 epochMillis() const override { return epochAtStart_ + now_.count(); }

    /// Runs, each at its own time, every timer and frame that falls due within `span`.
    void advance(Millis span) {
        const Millis end = now_ + span;
        for (auto due = nextDue(); due && *due <= end; due = nextDue()) {
            now_ = std::max(now_, *due);
            runNext();
        }
        now_ = end;
    }

private:
    Millis now_ = 0ms;
    qint64 epochAtStart_ = 1'773'133'200'000; // 10 March 2026, 09:00 UTC
};

} // namespace zelk
