/*
 * Drives the scheduler with one single-shot Qt timer, set again for the earliest due time whenever
 * something is scheduled or has run.
 */
#include "platform/events/LiveScheduler.h"

#include <QDateTime>
#include <algorithm>

namespace zelk {

LiveScheduler::LiveScheduler() {
    clock_.start();
    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&alarm_, &QTimer::timeout, &alarm_, [this] { runDue(); });
}

Millis LiveScheduler::now() const {
    return Millis(clock_.elapsed());
}

qint64 LiveScheduler::epochMillis() const {
    return QDateTime::currentMSecsSinceEpoch();
}

void LiveScheduler::onScheduled() {
    constexpr Millis longestSleep = 24h; // Qt's timers count in 32 bits.
    // An overdue timer gives a sleep of 0. One due in 30 hours wakes the alarm after 24, which
    // runs nothing and sleeps again.
    if (const auto due = nextDue())
        alarm_.start(std::clamp(*due - now(), 0ms, longestSleep));
}

void LiveScheduler::runDue() {
    const Millis start = now();
    // Timers due after start wait for the next alarm.
    for (auto due = nextDue(); due && *due <= start; due = nextDue())
        runNext();
    onScheduled();
}

} // namespace zelk
