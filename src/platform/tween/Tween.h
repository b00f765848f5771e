#pragma once

#include "platform/Literals.h"
#include "platform/display/Filter.h"
#include "platform/events/Scope.h"
#include "platform/tween/Ease.h"

#include <functional>
#include <optional>

namespace zelk {

class DisplayObject;
class TweenEngine;

/// Where a tween takes its target, and how: `{.x = 10, .alpha = 0, .ease = Ease::BackOut, .onComplete = [this] {}}`.
struct TweenVars {
    static constexpr int FOREVER = -1;

    std::optional<double> x;
    std::optional<double> y;
    /// Both axes at once.
    std::optional<double> scale;
    std::optional<double> scaleX;
    std::optional<double> scaleY;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> rotation;
    std::optional<double> alpha;
    /// True shows the target when the tween starts; false hides it when the tween ends.
    std::optional<bool> visible;
    /// Fades the target's filter of this kind, or none, into this one.
    std::optional<Filter> filter;

    Millis delay = 0ms;
    Ease ease = Ease::QuadOut;
    /// Further runs after the first; with `yoyo` every second one goes back.
    int repeat = 0;
    bool yoyo = false;

    std::function<void()> onStart;
    /// Gets the eased progress, from 0 to 1.
    std::function<void(double)> onUpdate;
    std::function<void()> onComplete;
};

/// A handle to a running animation, which keeps its target alive and ends with its owner, not with the handle.
/// A tween reads its start values when it starts, and then takes its properties away from the target's earlier
/// tweens; one that is left with none ends without its callback. With no duration and no delay it applies at once.
class Tween {
public:
    Tween() = default;

    static Tween to(Scope* owner, DisplayObject* target, Millis duration, TweenVars vars);
    /// Puts the target at `vars` now, and brings it back to where it was.
    static Tween from(Scope* owner, DisplayObject* target, Millis duration, TweenVars vars);
    /// Puts the target at `start` when the tween starts.
    static Tween fromTo(Scope* owner, DisplayObject* target, Millis duration, const TweenVars& start, TweenVars vars);
    /// A tween of no object, which only runs its callbacks.
    static Tween run(Scope* owner, Millis duration, TweenVars vars);

    static bool isTweening(const DisplayObject* target);
    static void killTweensOf(const DisplayObject* target);
    static void completeTweensOf(const DisplayObject* target);
    /// Whether anything is on its way that will end by itself.
    static bool isAnyRunning();

    bool isActive() const;
    /// Stops where it is, without callbacks.
    void cancel();
    /// Jumps to the end and runs the callbacks.
    void complete();

private:
    friend class TweenEngine;
    struct State;

    explicit Tween(std::weak_ptr<State> state) : state_(std::move(state)) {}

    std::weak_ptr<State> state_;
};

} // namespace zelk
