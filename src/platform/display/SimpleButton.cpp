/*
 * Turns pointer events into one of four button states and shows the look that belongs to it.
 * Events, `setEnabled` and leaving the stage all go through `track`, which stores the two flags,
 * swaps the look and then calls `onStateChanged`. The state itself is never stored but worked out
 * from the flags when asked for.
 */
#include "platform/display/SimpleButton.h"

#include "platform/display/Bitmap.h"
#include "platform/input/InputEvents.h"

namespace zelk {
namespace {

/// How the `Up` look stands in for a state that has no look of its own.
Filters standInFor(ButtonState state) {
    switch (state) {
    case ButtonState::Over: return {ColorMatrixFilter::tint(0xFFFFFF, 0.12)};
    case ButtonState::Down: return {ColorMatrixFilter::tint(0x000000, 0.15)};
    case ButtonState::Disabled: return {ColorMatrixFilter::saturation(0)};
    case ButtonState::Up: break;
    }
    return {};
}

} // namespace

SimpleButton::SimpleButton() {
    setButtonMode(true);
    setMouseChildren(false);
    addEventListener(MouseEvent::ROLL_OVER, this, [this] { track(true, pressed_); });
    // The press outlasts the roll-out: a held button shows `Up` while the pointer is away and
    // `Down` again when it returns.
    addEventListener(MouseEvent::ROLL_OUT, this, [this] { track(false, pressed_); });
    // Hover is set too, since `state` ignores a press without it.
    addEventListener(MouseEvent::MOUSE_DOWN, this, [this] { track(true, true); });
    addEventListener(MouseEvent::MOUSE_UP, this, [this] { track(hovered_, false); });
    addEventListener(MouseEvent::RELEASE_OUTSIDE, this, [this] { track(false, false); });
    addEventListener(Event::REMOVED_FROM_STAGE, this, [this] { track(false, false); });
}

SimpleButton::SimpleButton(Art stem) : SimpleButton() {
    const QString path = stem.name();
    const std::pair<ButtonState, QString> suffixes[] = {{ButtonState::Up, u"_up"_s},
                                                        {ButtonState::Over, u"_over"_s},
                                                        {ButtonState::Down, u"_down"_s},
                                                        {ButtonState::Disabled, u"_disabled"_s}};
    for (const auto& [state, suffix] : suffixes)
        if (const Picture picture = Picture::named(path + suffix); !picture.isNull())
            setLook(state, make<Bitmap>(picture));
    // `Up` must have a look, because every state without its own falls back on it.
    if (!look(ButtonState::Up))
        setLook(ButtonState::Up, make<Bitmap>(stem));
}

void SimpleButton::setLook(ButtonState state, Ref<DisplayObject> look) {
    looks_[static_cast<std::size_t>(state)] = std::move(look);
    showState();
}

DisplayObject* SimpleButton::look(ButtonState state) const {
    return looks_[static_cast<std::size_t>(state)];
}

ButtonState SimpleButton::state() const {
    if (!enabled_)
        return ButtonState::Disabled;
    if (!hovered_)
        return ButtonState::Up;
    return pressed_ ? ButtonState::Down : ButtonState::Over;
}

void SimpleButton::setEnabled(bool enabled) {
    enabled_ = enabled;
    setMouseEnabled(enabled);
    // Disabling forgets hover and press alike; enabling a button that is already enabled drops
    // only the press.
    track(hovered_ && enabled, false);
}

void SimpleButton::track(bool hovered, bool pressed) {
    hovered_ = hovered;
    pressed_ = pressed;
    showState();
    onStateChanged();
}

void SimpleButton::showState() {
    DisplayObject* own = look(state());
    DisplayObject* next = own ? own : look(ButtonState::Up);
    if (next != shown_) {
        removeChild(shown_);
        shown_ = next;
        addChildAt(next, 0);
    }
    // Set on every call, because the same `Up` object may serve several states: from `Over` to
    // `Down` only its tint changes, and back at `Up` the tint has to go.
    if (next)
        next->setFilters(own ? Filters() : standInFor(state()));
}

} // namespace zelk
