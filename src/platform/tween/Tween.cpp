/*
 * Moves properties of display objects over time. Each tween is a State shared by its owner and the
 * single TweenEngine, while a Tween handle refers to it weakly. A state waits in start order until
 * advance starts it, which reads its start values and takes properties from earlier tweens; show
 * then applies the eased progress until finish ends it. Ending goes through cancel, whose
 * onCancelled releases the target and callbacks. Callbacks may cancel or add tweens at any point,
 * so the engine loops over copies and checks isActive again after calling them.
 */
#include "platform/tween/Tween.h"

#include "platform/display/DisplayObject.h"
#include "platform/events/EventTurn.h"
#include "platform/events/Scheduler.h"
#include "platform/tween/FilterBlend.h"

#include <cmath>

namespace zelk {
namespace {

// Ties a field of TweenVars to the getter and setter of the target, so that reading, placing and
// taking over share one table. `resizes` marks what alters the rendered size.
struct Property {
    std::optional<double> TweenVars::*value;
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);
    bool resizes = false;
};

constexpr Property PROPERTIES[] = {
    {&TweenVars::x, &DisplayObject::x, &DisplayObject::setX},
    {&TweenVars::y, &DisplayObject::y, &DisplayObject::setY},
    {&TweenVars::scaleX, &DisplayObject::scaleX, &DisplayObject::setScaleX, true},
    {&TweenVars::scaleY, &DisplayObject::scaleY, &DisplayObject::setScaleY, true},
    {&TweenVars::width, &DisplayObject::width, &DisplayObject::setWidth, true},
    {&TweenVars::height, &DisplayObject::height, &DisplayObject::setHeight, true},
    {&TweenVars::rotation, &DisplayObject::rotation, &DisplayObject::setRotation},
    {&TweenVars::alpha, &DisplayObject::alpha, &DisplayObject::setAlpha},
};

// The table has no row for `scale`, so it has to be spread over both axes before use; it overrides
// any scaleX or scaleY given with it.
TweenVars withAxes(TweenVars vars) {
    if (vars.scale)
        vars.scaleX = vars.scaleY = vars.scale;
    return vars;
}

bool changesAnything(const TweenVars& vars) {
    return vars.visible.has_value() || vars.filter || std::ranges::any_of(PROPERTIES, [&](const Property& property) {
               return (vars.*property.value).has_value();
           });
}

/// The target's present values of the properties that `vars` names.
TweenVars present(const DisplayObject& target, const TweenVars& vars) {
    TweenVars values;
    for (const Property& property : PROPERTIES)
        if (vars.*property.value)
            values.*property.value = (target.*property.get)();
    if (vars.filter)
        values.filter = filterLike(target.filters(), *vars.filter);
    return values;
}

/// `from` holds the present values of what `to` names, as `present` gives them.
void place(DisplayObject& target, const TweenVars& from, const TweenVars& to, double progress) {
    for (const Property& property : PROPERTIES) {
        const std::optional<double> start = from.*property.value;
        const std::optional<double> end = to.*property.value;
        // Needs both ends, because takeOver clears only the end value: the start value that stays
        // behind must no longer move anything.
        if (start && end)
            (target.*property.set)(std::lerp(*start, *end, progress));
    }
    if (from.filter && to.filter)
        target.setFilters(withBlend(target.filters(), *from.filter, *to.filter, progress));
}

void call(const std::function<void()> callback) { // By value: it may cancel its own tween.
    if (callback)
        callback();
}

} // namespace

struct Tween::State : Registration {
    void onCancelled() override;

    DisplayObject* target = nullptr;
    Ref<DisplayObject> heldTarget; // Empty when the target is the owner, which then ends the tween as it goes.
    Millis startTime;
    Millis duration;
    // Start values given to fromTo, held back until the tween starts, so that a delayed one leaves
    // its target alone until then.
    std::optional<TweenVars> preset;
    TweenVars from;
    TweenVars vars;
    bool started = false;
    // Set while this tween is counted in the target's resizingTweens_, so that release takes off
    // just what start added.
    bool resizes = false;
};

/// Runs all tweens on the scheduler's frames, which it asks for only while one of them has started.
class TweenEngine : public Scope {
public:
    using State = Tween::State;
    using States = std::vector<std::shared_ptr<State>>;

    static TweenEngine& instance() {
        static TweenEngine engine;
        return engine;
    }

    Tween add(Scope* owner, DisplayObject* target, Millis duration, std::optional<TweenVars> preset, TweenVars vars) {
        const EventTurn turn;
        const auto state = std::make_shared<State>();
        state->target = target;
        if (target != owner)
            state->heldTarget = target;
        state->startTime = scheduler().now() + vars.delay;
        state->duration = duration;
        state->preset = std::move(preset);
        state->vars = withAxes(std::move(vars));
        owner->own(state);
        std::erase_if(states_, [](const auto& other) { return !other->isActive(); });
        // The upper bound places a state after those with the same start time, so tweens due
        // together start in the order they were added and the later one wins a shared property.
        states_.insert(std::ranges::upper_bound(states_, state->startTime, {}, &State::startTime), state);

        // Without a delay the tween starts inside this call: its start values are read, and
        // onStart may run, before the caller has the handle.
        if (state->vars.delay <= 0ms)
            advance(*state);
        wake();
        return Tween(state);
    }

    States select(const std::function<bool(const State&)>& matches) const {
        // Copies the shared pointers, so callers can run callbacks or cancel while states_
        // changes, and the selected states stay alive.
        States selected;
        std::ranges::copy_if(states_, std::back_inserter(selected),
                             [&](const auto& state) { return state->isActive() && matches(*state); });
        return selected;
    }

    States of(const DisplayObject* target) const {
        // A null target matches nothing, which keeps tweens of no object out of calls made for a
        // target.
        return select([target](const State& state) { return target && state.target == target; });
    }

    void finish(State& state) {
        const EventTurn turn;
        // A tween completed during its delay still starts first, to get its start values and run
        // onStart.
        if (state.isActive() && !state.started)
            start(state);
        // With yoyo an odd repeat ends on the way back: a repeat of 1 goes there and back and
        // rests at 0, a repeat of 2 rests at 1.
        if (state.isActive())
            show(state, state.vars.yoyo && state.vars.repeat % 2 != 0 ? 0 : 1);
        if (!state.isActive())
            return;
        if (state.target && state.vars.visible == false)
            state.target->setVisible(false);
        // Copied because cancel empties `vars`. Cancelling before the call means the callback
        // finds this tween already ended and can start another on the same target.
        const auto onComplete = state.vars.onComplete;
        state.cancel();
        call(onComplete);
    }

    static void release(State& state) {
        // Uses the raw target pointer, so it must come before heldTarget is let go. Only the last
        // resizing tween of a target triggers the new placement.
        if (state.resizes && --state.target->resizingTweens_ == 0)
            state.target->invalidatePlacement(); // To be rendered sharp at the size where it has come to rest.
        state.vars = {};
        state.heldTarget = nullptr;
    }

private:
    void wake() {
        alarm_.cancel();
        const States waiting = select([](const State&) { return true; });
        if (std::ranges::any_of(waiting, &State::started)) {
            if (!frames_.isActive())
                frames_ = scheduler().everyFrame(this, &TweenEngine::tick);
            return;
        }
        frames_.cancel();
        // The states are sorted by start time, so the front one is due first. Once a tween has
        // started, the frames also pick up the waiting ones and no alarm is needed.
        if (!waiting.empty())
            alarm_ = scheduler().after(this, waiting.front()->startTime - scheduler().now(), &TweenEngine::tick);
    }

    void tick() {
        // Loops over a copy, since a callback may add tweens. One that an earlier callback
        // cancelled in this same tick is skipped by the isActive check.
        for (const auto& state : States(states_))
            if (state->isActive() && state->startTime <= scheduler().now())
                advance(*state);
        wake();
    }

    void advance(State& state) {
        if (!state.started)
            start(state);
        if (!state.isActive())
            return;
        const Millis elapsed = scheduler().now() - state.startTime;
        // For a duration of 200 ms, an elapsed 500 gives round 2 and a time of 0.5; with yoyo,
        // round 1 would run backwards. A duration of zero finishes at once, even if it repeats
        // forever, and never reaches the division.
        const auto round = state.duration > 0ms ? elapsed / state.duration : 0;
        if (state.duration <= 0ms || (state.vars.repeat != TweenVars::FOREVER && round > state.vars.repeat)) {
            finish(state);
            return;
        }
        const double time = std::chrono::duration<double>(elapsed % state.duration) / state.duration;
        show(state, eased(state.vars.ease, state.vars.yoyo && round % 2 != 0 ? 1 - time : time));
    }

    void start(State& state) {
        state.started = true;
        if (DisplayObject* target = state.target) {
            // The order matters: earlier tweens give up their properties, then the preset is
            // placed, and only then are the start values read, so they include the preset.
            takeOver(state);
            if (state.preset)
                place(*target, present(*target, *state.preset), *state.preset, 1);
            state.from = present(*target, state.vars);
            // A size that already has its end value does not count as resizing; properties that
            // are not named are empty on both sides and compare equal.
            state.resizes = std::ranges::any_of(PROPERTIES, [&](const Property& property) {
                return property.resizes && state.from.*property.value != state.vars.*property.value;
            });
            target->resizingTweens_ += state.resizes ? 1 : 0;
            if (state.vars.visible == true)
                target->setVisible(true);
        }
        call(state.vars.onStart);
    }

    void takeOver(const State& state) const {
        for (const auto& earlier : of(state.target)) {
            TweenVars& theirs = earlier->vars;
            // Tweens that have not started keep their properties and do their own taking over
            // later. Those that only run callbacks have nothing to lose and go on.
            if (earlier.get() == &state || !earlier->started || !changesAnything(theirs))
                continue;
            for (const Property& property : PROPERTIES)
                if (state.vars.*property.value)
                    (theirs.*property.value).reset();
            if (state.vars.visible.has_value())
                theirs.visible.reset();
            if (state.vars.filter && theirs.filter && state.vars.filter->index() == theirs.filter->index())
                theirs.filter.reset();
            // An earlier tween of x and alpha goes on with alpha when this one takes x; had it
            // only x, it would be cancelled here, without onComplete.
            if (!changesAnything(theirs))
                earlier->cancel();
        }
    }

    static void show(State& state, double progress) {
        if (state.target)
            place(*state.target, state.from, state.vars, progress);
        // Copied, as the callback may cancel the tween and so empty `vars` while it runs.
        if (const auto onUpdate = state.vars.onUpdate)
            onUpdate(progress);
    }

    States states_; // In the order in which they start.
    Connection frames_;
    Connection alarm_;
};

void Tween::State::onCancelled() {
    TweenEngine::release(*this);
}

Tween Tween::to(Scope* owner, DisplayObject* target, Millis duration, TweenVars vars) {
    return TweenEngine::instance().add(owner, target, duration, std::nullopt, std::move(vars));
}

// Swaps the two ends: with x at 50 and vars.x at 10, the target jumps to 10 and the tween leads to
// 50. It reads the target at once, so the target must not be null.
Tween Tween::from(Scope* owner, DisplayObject* target, Millis duration, TweenVars vars) {
    vars = withAxes(std::move(vars));
    const TweenVars home = present(*target, vars);
    place(*target, home, vars, 1);
    for (const Property& property : PROPERTIES)
        vars.*property.value = home.*property.value;
    // Left in place, it would overwrite the scaleX and scaleY just stored when `to` spreads it
    // over the axes again.
    vars.scale.reset();
    vars.filter = home.filter;
    return to(owner, target, duration, std::move(vars));
}

Tween Tween::fromTo(Scope* owner, DisplayObject* target, Millis duration, const TweenVars& start, TweenVars vars) {
    return TweenEngine::instance().add(owner, target, duration, withAxes(start), std::move(vars));
}

Tween Tween::run(Scope* owner, Millis duration, TweenVars vars) {
    return to(owner, nullptr, duration, std::move(vars));
}

bool Tween::isTweening(const DisplayObject* target) {
    return !TweenEngine::instance().of(target).empty();
}

void Tween::killTweensOf(const DisplayObject* target) {
    for (const auto& state : TweenEngine::instance().of(target))
        state->cancel();
}

void Tween::completeTweensOf(const DisplayObject* target) {
    // Works on a list taken beforehand: tweens that a callback adds are left running, and finish
    // passes over those it has ended.
    for (const auto& state : TweenEngine::instance().of(target))
        TweenEngine::instance().finish(*state);
}

bool Tween::isAnyRunning() {
    // Endless tweens are left out, since waiting for them would never end.
    const auto ends = [](const State& state) { return state.vars.repeat != TweenVars::FOREVER; };
    return !TweenEngine::instance().select(ends).empty();
}

bool Tween::isActive() const {
    const auto state = state_.lock();
    return state && state->isActive();
}

void Tween::cancel() {
    if (const auto state = state_.lock())
        state->cancel();
}

void Tween::complete() {
    if (const auto state = state_.lock())
        TweenEngine::instance().finish(*state);
}

} // namespace zelk
