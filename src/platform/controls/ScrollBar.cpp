/*
 * Keeps a position between 0 and max_ and mirrors it in the place of the thumb. Dragging, paging
 * and the arrows all end in setScrollPosition, which clamps, moves the thumb and dispatches, but
 * only when the position changes.
 */
#include "platform/controls/ScrollBar.h"

namespace zelk {
namespace {

constexpr double MIN_THUMB = 24;
constexpr double ARROW_STEP = 40;

void shape(BaseButton& part, double width, double height, Rgb color) {
    part.setSize(width, height);
    part.graphics().clear();
    if (part.picture().isNull())
        part.graphics().drawRoundRect({0, 0, width, height}, 7, rgba(color));
}

} // namespace

ScrollBar::ScrollBar() {
    thumb->addEventListener(MouseEvent::MOUSE_DOWN, this, &ScrollBar::dragThumb);
    track->addEventListener(MouseEvent::MOUSE_DOWN, this, [this] {
        setScrollPosition(position_ + (pointerPosition().y() < thumb->y() ? -page_ : page_));
    });
    upArrow_->addEventListener(MouseEvent::MOUSE_DOWN, this, [this] { setScrollPosition(position_ - ARROW_STEP); });
    downArrow_->addEventListener(MouseEvent::MOUSE_DOWN, this, [this] { setScrollPosition(position_ + ARROW_STEP); });
}

void ScrollBar::setScrollPosition(double position) {
    position = std::clamp(position, 0.0, max_);
    if (std::exchange(position_, position) == position)
        return;
    placeThumb();
    dispatchEvent(Event(Event::SCROLL));
}

void ScrollBar::setExtent(double page, double content) {
    page_ = page;
    max_ = std::max(content - page, 0.0);
    // Clamps the old position to the new maximum, which may dispatch a scroll: position 300 with
    // page 100 and content 250 becomes 150.
    setScrollPosition(position_);
    layOut();
}

void ScrollBar::setColors(Rgb thumbColor, Rgb trackColor) {
    thumbColor_ = thumbColor;
    trackColor_ = trackColor;
    layOut();
}

void ScrollBar::setArrows(const Skin& up, const Skin& down) {
    upArrow_->setSkin(up);
    downArrow_->setSkin(down);
    layOut();
}

void ScrollBar::layOut() {
    const double length = std::max(size().height() - upArrow_->height() - downArrow_->height(), 0.0);
    // The visible part of the content: page 100 of content 400 gives max_ 300 and a share of 0.25.
    const double share = max_ > 0 ? page_ / (page_ + max_) : 1;
    shape(*track, size().width(), length, trackColor_);
    // The track's length caps even the smallest thumb, so travel() does not go below zero.
    shape(*thumb, size().width(), std::min(std::max(length * share, MIN_THUMB), length), thumbColor_);
    track->setY(upArrow_->height());
    downArrow_->setY(track->y() + length);
    placeThumb();
}

void ScrollBar::placeThumb() {
    thumb->setY(track->y() + (max_ > 0 ? travel() * position_ / max_ : 0));
}

void ScrollBar::dragThumb() {
    const auto follow = [this, start = position_](QPointF way) {
        // Scales thumb travel to scroll distance: with max_ 300 and travel 150, each unit dragged
        // scrolls 2. Without travel there is nothing to divide by.
        if (travel() > 0)
            setScrollPosition(start + way.y() * max_ / travel());
    };
    grab_.begin(this, {this, follow});
}

} // namespace zelk
