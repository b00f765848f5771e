#pragma once

#include "platform/controls/ScrollBar.h"

namespace zelk {

enum class ScrollPolicy { Auto, Off };

/// A window onto a larger object, moved by its bars, the wheel and, when allowed, by dragging the content.
/// It dispatches `Event::SCROLL`. Its own `graphics()` are a background for the owner to draw into.
class ScrollPane : public Sized<Sprite> {
public:
    ScrollPane();

    DisplayObject* source() const { return source_; }
    /// Other content starts at the top; the same content is only measured again.
    void setSource(DisplayObject* source);
    /// Measures the content again, after it has changed.
    void update() { layOut(); }

    /// A press that scrolls ends in no click on the content.
    void setScrollDrag(bool on) { scrollDrag_ = on; }
    void setHorizontalScrollPolicy(ScrollPolicy policy);
    void setVerticalScrollPolicy(ScrollPolicy policy);
    void setContentPadding(double padding);
    void setScrollBarWidth(double width);

    double verticalScrollPosition() const { return verticalScrollBar->scrollPosition(); }
    double maxVerticalScrollPosition() const { return verticalScrollBar->maxScrollPosition(); }
    void setVerticalScrollPosition(double position) { verticalScrollBar->setScrollPosition(position); }
    double horizontalScrollPosition() const { return horizontalScrollBar->scrollPosition(); }
    void setHorizontalScrollPosition(double position) { horizontalScrollBar->setScrollPosition(position); }

    ScrollBar* const verticalScrollBar = addNew<ScrollBar>();
    ScrollBar* const horizontalScrollBar = addNew<ScrollBar>();

protected:
    void layOut() override;

private:
    void onScroll();
    void onWheel(MouseEvent& event);
    void dragContent();

    Sprite* viewport_ = addNew<Sprite>();
    Sprite* holder_ = viewport_->addNew<Sprite>();
    Ref<DisplayObject> source_;
    ScrollPolicy horizontalPolicy_ = ScrollPolicy::Auto;
    ScrollPolicy verticalPolicy_ = ScrollPolicy::Auto;
    double padding_ = 0;
    double barWidth_ = 15;
    bool scrollDrag_ = false;
    PointerGrab grab_;
};

} // namespace zelk
