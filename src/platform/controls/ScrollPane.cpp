/*
 * Shows part of holder_ through the clipped viewport_, with the two bars as the only store of the
 * scroll position. Wheel, drag and setters move a bar; its scroll event leads to onScroll, which
 * shifts holder_ the opposite way and dispatches the pane's own event. layOut measures the
 * content, chooses the visible bars and sets their extents, so it has to run again when the
 * content changes size.
 */
#include "platform/controls/ScrollPane.h"

#include "platform/display/Stage.h"
#include "platform/input/InputRouter.h"

namespace zelk {
namespace {

constexpr double WHEEL_STEP = 48;
/// A finger that moves less than this is still tapping.
constexpr double DRAG_SLOP = 8;

} // namespace

ScrollPane::ScrollPane() {
    horizontalScrollBar->setRotation(-90);
    for (ScrollBar* bar : {verticalScrollBar, horizontalScrollBar})
        bar->addEventListener(Event::SCROLL, this, &ScrollPane::onScroll);
    viewport_->addEventListener(MouseEvent::MOUSE_DOWN, this, &ScrollPane::dragContent);
    addEventListener(MouseEvent::MOUSE_WHEEL, this, &ScrollPane::onWheel);
    addEventListener(Event::ADDED_TO_STAGE, this, &ScrollPane::update);
    resize({100, 100});
}

void ScrollPane::setSource(DisplayObject* source) {
    if (source != source_) {
        holder_->removeChildren();
        source_ = source;
        setVerticalScrollPosition(0);
        setHorizontalScrollPosition(0);
    }
    // Also takes back the same source if it has been moved to another parent since.
    if (source && source->parent() != holder_)
        holder_->addChild(source);
    layOut();
}

void ScrollPane::setHorizontalScrollPolicy(ScrollPolicy policy) {
    horizontalPolicy_ = policy;
    layOut();
}

void ScrollPane::setVerticalScrollPolicy(ScrollPolicy policy) {
    verticalPolicy_ = policy;
    layOut();
}

void ScrollPane::setContentPadding(double padding) {
    padding_ = padding;
    layOut();
}

void ScrollPane::setScrollBarWidth(double width) {
    barWidth_ = width;
    layOut();
}

void ScrollPane::layOut() {
    const QPointF reach = holder_->localBounds().bottomRight();
    const QSizeF inner = (size() - QSizeF(2 * padding_, 2 * padding_)).expandedTo({0, 0});
    const auto needsBar = [](ScrollPolicy policy, double content, double room) {
        // Half a unit of tolerance keeps rounding from raising a bar: content of 100.4 in a room
        // of 100 gets none.
        return policy == ScrollPolicy::Auto && content > room + 0.5;
    };
    // Each bar takes room from the other axis.
    bool vertical = needsBar(verticalPolicy_, reach.y(), inner.height());
    const bool horizontal = needsBar(horizontalPolicy_, reach.x(), inner.width() - (vertical ? barWidth_ : 0));
    const double pageHeight = std::max(inner.height() - (horizontal ? barWidth_ : 0), 0.0);
    // Asked again because the horizontal bar may have taken the height: with room 100 by 100, bars
    // of 15 and content 120 by 95, the first test fails, but 95 does not fit the remaining 85.
    vertical = needsBar(verticalPolicy_, reach.y(), pageHeight);
    const double pageWidth = std::max(inner.width() - (vertical ? barWidth_ : 0), 0.0);

    const QRectF page(0, 0, pageWidth, pageHeight);
    viewport_->setPosition(padding_, padding_);
    viewport_->setClipRect(page);
    viewport_->graphics().clear();
    // An invisible surface, so that presses between the parts of the content still reach the
    // viewport.
    viewport_->graphics().drawRect(page, rgba(0, 0));

    verticalScrollBar->setVisible(vertical);
    verticalScrollBar->setPosition(padding_ + inner.width() - barWidth_, padding_);
    verticalScrollBar->setSize(barWidth_, pageHeight);
    // Set even while the bar is hidden, so content under the Off policy can still be scrolled by
    // wheel, drag or code.
    verticalScrollBar->setExtent(pageHeight, reach.y());
    horizontalScrollBar->setVisible(horizontal);
    // Turned by -90 degrees, the bar runs to the right and its thickness points up, so its origin
    // is the bottom left corner of the padded area.
    horizontalScrollBar->setPosition(padding_, padding_ + inner.height());
    horizontalScrollBar->setSize(barWidth_, pageWidth);
    // Without a visible bar the extent is empty, which brings the horizontal position back to 0.
    horizontalScrollBar->setExtent(pageWidth, horizontal ? reach.x() : 0);
}

void ScrollPane::onScroll() {
    holder_->setPosition(-horizontalScrollPosition(), -verticalScrollPosition());
    dispatchEvent(Event(Event::SCROLL));
}

void ScrollPane::onWheel(MouseEvent& event) {
    ScrollBar* bar = maxVerticalScrollPosition() > 0 ? verticalScrollBar : horizontalScrollBar;
    bar->setScrollPosition(bar->scrollPosition() - event.delta * WHEEL_STEP);
    event.preventDefault();
}

void ScrollPane::dragContent() {
    if (!scrollDrag_)
        return;
    const QPointF start(horizontalScrollPosition(), verticalScrollPosition());
    const auto follow = [this, start, scrolling = false](QPointF way) mutable {
        const auto movesAlong = [](const ScrollBar* bar, double distance) {
            return bar->maxScrollPosition() > 0 && std::abs(distance) >= DRAG_SLOP;
        };
        // Once past the slop, the drag stays a scroll even if the finger returns to its start. An
        // axis with nothing to scroll cannot start one.
        scrolling = scrolling || movesAlong(horizontalScrollBar, way.x()) || movesAlong(verticalScrollBar, way.y());
        if (!scrolling)
            return;
        stage()->input().claimPress();
        setHorizontalScrollPosition(start.x() - way.x());
        setVerticalScrollPosition(start.y() - way.y());
    };
    grab_.begin(this, {this, follow});
}

} // namespace zelk
