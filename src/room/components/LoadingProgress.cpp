/*
 * Puts itself up through the modal layer and leaves the animation to the stage events: being added
 * to the stage draws the veil and starts the spin, and being removed cancels the tween, which
 * would otherwise repeat forever.
 */
#include "room/components/LoadingProgress.h"

#include "framework/Consts.h"
#include "platform/display/Bitmap.h"
#include "platform/events/Scheduler.h"

namespace zelk {

LoadingProgress::LoadingProgress() {
    auto* wheel = loading_->addNew<Bitmap>(Art{"lobby/small_loading"});
    // Centres the wheel on its holder's origin, so that rotating the holder turns the wheel about
    // its middle and not about a corner.
    wheel->setPosition(-wheel->width() / 2, -wheel->height() / 2);
    addChild(loading_);
    addEventListener(Event::ADDED_TO_STAGE, this, &LoadingProgress::startSpinning);
    addEventListener(Event::REMOVED_FROM_STAGE, this, [this] { spin_.cancel(); });
}

void LoadingProgress::show() {
    modal_->show(this);
    scheduler().after(this, LONGEST_WAIT, &LoadingProgress::hide);
}

void LoadingProgress::hide() {
    modal_->hide(this);
}

void LoadingProgress::startSpinning() {
    // This runs on each adding to the stage, so without the clear another 0.6 veil would be
    // painted over the last and darken the screen.
    graphics().clear();
    graphics().drawRect({0, 0, Consts::GAME_WIDTH, Consts::GAME_HEIGHT}, rgba(0x000000, 0.6));
    loading_->setPosition(Consts::GAME_WIDTH / 2, Consts::GAME_HEIGHT / 2);
    spin_ = Tween::fromTo(this, loading_, 1200ms, {.rotation = 0},
                          {.rotation = 360, .ease = Ease::Linear, .repeat = TweenVars::FOREVER});
}

} // namespace zelk
