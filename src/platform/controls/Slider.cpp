/*
 * Maps a value to the thumb's centre along the width, and a pointer position back to a value.
 * Presses and drags go through pickAt, which leaves snapping and clamping to setValue and
 * dispatches only if the value has changed.
 */
#include "platform/controls/Slider.h"

#include <cmath>

namespace zelk {

Slider::Slider(Skin thumbSkin) {
    thumb->setSkin(std::move(thumbSkin));
    setButtonMode(true);
    addEventListener(MouseEvent::MOUSE_DOWN, this, &Slider::onPress);
}

void Slider::setValue(double value) {
    if (snapInterval_ > 0)
        value = minimum_ + std::round((value - minimum_) / snapInterval_) * snapInterval_;
    // Clamped after snapping, so the maximum can be reached off the grid: in 0 to 10 with interval
    // 4, 9 snaps to 8, while 10 snaps to 12 and is cut to 10. If the minimum exceeds the maximum,
    // the minimum wins.
    value_ = std::max(minimum_, std::min(value, maximum_));
    placeThumb();
}

void Slider::setRange(double minimum, double maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
    setValue(value_);
}

void Slider::setSnapInterval(double interval) {
    snapInterval_ = interval;
    setValue(value_);
}

void Slider::setEnabled(bool enabled) {
    thumb->setEnabled(enabled);
    setMouseEnabled(enabled);
}

void Slider::layOut() {
    // A thin track is hard to hit, so the whole band of the thumb takes presses.
    graphics().clear();
    graphics().drawRect({0, (size().height() - thumb->height()) / 2, size().width(), thumb->height()}, rgba(0, 0));
    placeThumb();
}

void Slider::placeThumb() {
    const double share = maximum_ > minimum_ ? (value_ - minimum_) / (maximum_ - minimum_) : 0;
    thumb->setPosition(share * size().width() - thumb->width() / 2, (size().height() - thumb->height()) / 2);
}

void Slider::onPress(const MouseEvent& event) {
    const bool onThumb = event.targetObject() == thumb;
    // A drag of the thumb counts from its centre, so gripping it near its edge does not make the
    // value jump.
    const double start = onThumb ? thumb->x() + thumb->width() / 2 : pointerPosition().x();
    grab_.begin(this, {this, [this, start](QPointF way) { pickAt(start + way.x()); }});
    if (!onThumb)
        pickAt(start);
}

void Slider::pickAt(double x) {
    if (!isEnabled() || size().width() <= 0)
        return;
    const double before = value_;
    setValue(minimum_ + (maximum_ - minimum_) * x / size().width());
    if (value_ == before)
        return;
    dispatchEvent(Event(THUMB_DRAG));
    dispatchEvent(Event(Event::CHANGE, true));
}

} // namespace zelk
