/*
 * Shows a turn's remaining time by clipping the bar and moving a spinning flare along its cut end.
 * A linear tween feeds the spent fraction to show(), which sets both from the same length so that
 * they stay together. Restarting cancels the earlier tween.
 */
#include "board/components/MyClockView.h"

namespace zelk {

namespace {

constexpr double LAST_BIT = 5;
constexpr double FLARE_DEGREES_PER_SECOND = 180;

} // namespace

MyClockView::MyClockView() {
    auto* spark = flare->addNew<Bitmap>(Art{"table/time_bar_flare"});
    // Centred on the flare's origin, the spark spins in place.
    spark->setPosition(-spark->width() / 2, -spark->height() / 2);
    setScale(0.8);
    setMouseEnabled(false);
    setMouseChildren(false);
    setVisible(false);
}

void MyClockView::startClock(Millis time) {
    stopClock();
    show(0, time);
    setVisible(true);
    burning_ = Tween::run(this, time,
                          {.ease = Ease::Linear,
                           .onUpdate = [this, time](double spent) { show(spent, time); },
                           .onComplete = [this] { setVisible(false); }});
}

void MyClockView::stopClock() {
    burning_.cancel();
    setVisible(false);
}

void MyClockView::show(double spent, Millis time) {
    const QSizeF full = bar->picture().size();
    // The bar ends at 5, not 0: a picture 405 wide is cut to 205 at half time.
    const double left = full.width() - spent * (full.width() - LAST_BIT);
    bar->setClipRect(QRectF(0, 0, left, full.height()));
    flare->setX(bar->x() + left);
    flare->setRotation(spent * (time / 1.0s) * FLARE_DEGREES_PER_SECOND);
}

} // namespace zelk
