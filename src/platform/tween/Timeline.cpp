/*
 * Chains tweens by delay alone: each new step is created at once, with the time left until end_
 * added to its own delay. No step knows of the others, so cancelling one through other means does
 * not move those after it.
 */
#include "platform/tween/Timeline.h"

#include "platform/events/Scheduler.h"

namespace zelk {

void Timeline::reserve(Millis duration, TweenVars& vars) {
    vars.delay += remaining();
    // With 500 ms remaining, a step of 200 ms delayed by 100 gets a delay of 600 and moves the end
    // to 800 ms from now. An endless step counts as one run.
    end_ = scheduler().now() + vars.delay + duration * (std::max(vars.repeat, 0) + 1);
    std::erase_if(steps_, [](const Tween& step) { return !step.isActive(); });
    // A step that is due but has not had its frame yet must still come before this one.
    if (!steps_.empty())
        vars.delay = std::max(vars.delay, 1ms);
}

Timeline& Timeline::to(DisplayObject* target, Millis duration, TweenVars vars) {
    reserve(duration, vars);
    steps_.push_back(Tween::to(owner_, target, duration, std::move(vars)));
    return *this;
}

Timeline& Timeline::fromTo(DisplayObject* target, Millis duration, const TweenVars& start, TweenVars vars) {
    reserve(duration, vars);
    steps_.push_back(Tween::fromTo(owner_, target, duration, start, std::move(vars)));
    return *this;
}

Timeline& Timeline::wait(Millis duration) {
    return to(nullptr, 0ms, {.delay = duration});
}

Timeline& Timeline::call(std::function<void()> function) {
    return to(nullptr, 0ms, {.onComplete = std::move(function)});
}

Millis Timeline::remaining() const {
    return std::max(end_ - scheduler().now(), 0ms);
}

bool Timeline::isActive() const {
    return std::ranges::any_of(steps_, &Tween::isActive);
}

void Timeline::cancel() {
    end_ = 0ms;
    for (Tween& step : std::exchange(steps_, {}))
        step.cancel();
}

void Timeline::complete() {
    end_ = 0ms;
    // The list is emptied first, so that a callback can add steps to this timeline without
    // disturbing the loop.
    for (Tween& step : std::exchange(steps_, {}))
        step.complete();
}

} // namespace zelk
