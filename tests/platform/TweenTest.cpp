/*
 * Drives tweens and a timeline on one sprite with a clock stepped by hand, then reads the sprite's
 * properties at chosen instants. Running tweens move only as the clock advances, so every expected
 * value can be worked out from the times given. The last test checks the easing curves as plain
 * functions, with no clock or sprite.
 */
#include "platform/display/Sprite.h"
#include "platform/events/SteppedScheduler.h"
#include "platform/tween/Timeline.h"

#include <gtest/gtest.h>

namespace zelk {
namespace {

struct Tweens : testing::Test {
    SteppedScheduler time;
    Scope owner;
    Ref<Sprite> card = make<Sprite>();
};

TEST_F(Tweens, StartAfterTheirDelayFromWhereTheTargetIsThen) {
    bool done = false;
    Tween::to(&owner, card, 320ms,
              {.x = 200, .visible = false, .delay = 1s, .ease = Ease::Linear, .onComplete = [&] { done = true; }});
    // Moved during the delay, so the tween has to start from 100. At 1160ms it is 160ms into its
    // 320ms, halfway to 200, which gives 150.
    card->setX(100);
    time.advance(1160ms);
    EXPECT_EQ(card->x(), 150);
    EXPECT_TRUE(card->isVisible());

    time.advance(160ms);
    EXPECT_EQ(card->x(), 200);
    EXPECT_TRUE(done && !card->isVisible() && !Tween::isAnyRunning());
}

TEST_F(Tweens, WithNoDurationApplyAtOnceAndFromComesBack) {
    Tween::to(&owner, card, 0ms, {.y = 40, .scale = 2});
    EXPECT_EQ(card->y(), 40);
    // The start values apply at once, and the sprite then returns to what it had before, a y of 40
    // and a scale of 2.
    Tween::from(&owner, card, 1s, {.y = 0, .scale = 0.5});
    EXPECT_EQ(card->scaleY(), 0.5);
    time.advance(2s);
    EXPECT_EQ(card->transform(), QTransform(2, 0, 0, 2, 0, 40));
}

TEST_F(Tweens, ALaterOneTakesOverItsPropertiesOnly) {
    Tween::to(&owner, card, 1s, {.x = 100, .y = 100});
    // Alpha is all this tween has, so when a later tween takes it over, this one must end without
    // completing.
    Tween::to(&owner, card, 1s, {.alpha = 0, .onComplete = [] { ADD_FAILURE(); }});
    time.advance(100ms);
    Tween::to(&owner, card, 100ms, {.x = -5, .alpha = 1});
    time.advance(2s);
    EXPECT_EQ(card->position(), QPointF(-5, 100));
    EXPECT_EQ(card->alpha(), 1);
}

TEST_F(Tweens, EndWithTheirOwnerEvenFromTheirOwnCallback) {
    auto view = make<Sprite>();
    Tween::to(view, view, 1s, {.scale = 2, .repeat = TweenVars::FOREVER});
    // Releases the owner at 100ms, in the middle of a callback. The x tween below must then stop
    // near its start and never complete.
    Tween::to(view, card, 100ms, {.alpha = 0, .onComplete = [&] { view = nullptr; }});
    Tween::to(view, card, 1s, {.x = 100, .onComplete = [] { ADD_FAILURE(); }});
    time.advance(2s);
    EXPECT_LT(card->x(), 50);
    EXPECT_FALSE(Tween::isTweening(card));
}

TEST_F(Tweens, ATimelinePlaysInOrderAndCanBeFinishedAtOnce) {
    std::vector<double> stops;
    const auto note = [&] { stops.push_back(card->x()); };
    Timeline timeline(&owner);
    timeline.to(card, 300ms, {.x = 10}).call(note).wait(1s).to(card, 300ms, {.x = 20, .onComplete = note});
    timeline.fromTo(card, 300ms, {.x = 0}, {.x = 30, .filter = GlowFilter{}, .onStart = note}).call(note);

    // Covers the first 300ms move and 900ms of the wait, so only the first note has run.
    // complete() then has to run the remaining steps with their callbacks in order.
    time.advance(1200ms);
    EXPECT_EQ(stops, std::vector<double>{10});
    timeline.complete();
    EXPECT_EQ(stops, (std::vector<double>{10, 20, 0, 30}));
    EXPECT_EQ(card->filters(), Filters{GlowFilter{}});
    EXPECT_FALSE(timeline.isActive());
}

TEST(Ease, BouncesAndOvershootsByTheStandardEquations) {
    EXPECT_NEAR(eased(Ease::BounceOut, 0.2), 0.3025, 1e-9);
    // This falls in the second bounce: 7.5625 * (0.5 - 1.5 / 2.75)^2 + 0.75 = 0.765625.
    EXPECT_NEAR(eased(Ease::BounceOut, 0.5), 0.765625, 1e-9);
    EXPECT_NEAR(eased(Ease::BackOut, 0.58), 1.1, 1e-3);
    EXPECT_NEAR(eased(Ease::CubicInOut, 0.75), 0.9375, 1e-9);
}

} // namespace
} // namespace zelk
