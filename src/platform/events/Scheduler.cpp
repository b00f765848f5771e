#include "platform/events/Scheduler.h"

#include <QDateTime>
#include <algorithm>
#include <utility>

namespace zelk {
namespace {

Scheduler* current = nullptr;

} // namespace

Scheduler& scheduler() {
    if (!current)
        qFatal("Time is needed, but no scheduler was made.");
    return *current;
}

Scheduler::Scheduler() : previous_(std::exchange(current, this)) {}

Scheduler::~Scheduler() {
    // What a timer captured may cancel other timers as it goes, so they all end before the queue does.
    for (auto& [due, timer] : std::exchange(timers_, {}))
        timer.handler->cancel();
    frameListeners_.clear();
    current = previous_;
}

QDateTime Scheduler::localTime() const {
    return QDateTime::fromMSecsSinceEpoch(epochMillis());
}

Connection Scheduler::schedule(Scope* owner, Millis delay, std::optional<Millis> period, Handler::Function function) {
    auto handler = std::make_shared<Handler>(std::move(function));
    timers_.emplace(now() + std::max(delay, 0ms), Timer{handler, period});
    onScheduled();
    return owner->own(handler);
}

std::optional<Millis> Scheduler::nextDue() {
    while (!timers_.empty() && !timers_.begin()->second.handler->isActive())
        timers_.erase(timers_.begin());
    if (timers_.empty())
        return std::nullopt;
    return timers_.begin()->first;
}

void Scheduler::runNext() {
    const auto [due, timer] = *timers_.begin();
    timers_.erase(timers_.begin());
    if (!timer.period) {
        timer.handler->callOnce();
        return;
    }
    // A repeating timer keeps its beat, but does not make up for beats that a stall has swallowed.
    const Millis period = std::max(*timer.period, 1ms);
    timers_.emplace(due + period > now() ? due + period : now() + period, timer);
    timer.handler->call();
}

void Scheduler::requestFrame() {
    if (!frameTimer_.isActive())
        frameTimer_ = every(&frameScope_, FRAME, [this] { runFrame(); });
}

void Scheduler::runFrame() {
    frameListeners_.dispatch(nullptr);
    if (frameListeners_.size() == 0)
        frameTimer_.cancel();
}

} // namespace zelk
