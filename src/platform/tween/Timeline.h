#pragma once

#include "platform/tween/Tween.h"

#include <vector>

namespace zelk {

/// Plays tweens one after another: each starts, after its own delay, when those before it have ended.
/// Like a `Tween` it is a handle; the steps go on without it, for as long as their owner does.
class Timeline {
public:
    explicit Timeline(Scope* owner) : owner_(owner) {}

    Timeline& to(DisplayObject* target, Millis duration, TweenVars vars);
    Timeline& fromTo(DisplayObject* target, Millis duration, const TweenVars& start, TweenVars vars);
    Timeline& wait(Millis duration);
    Timeline& call(std::function<void()> function);

    /// How long it is until the last step has ended.
    Millis remaining() const;
    bool isActive() const;
    void cancel();
    /// Finishes every step now, in order, with its callbacks.
    void complete();

private:
    /// Delays `vars` to the end of the timeline, and moves that end on.
    void reserve(Millis duration, TweenVars& vars);

    Scope* owner_;
    Millis end_ = 0ms;
    std::vector<Tween> steps_;
};

} // namespace zelk
