#pragma once

#include "platform/controls/BaseButton.h"
#include "platform/controls/PointerGrab.h"

namespace zelk {

/// A scroll position with a thumb to drag and a track that pages. Each change dispatches `Event::SCROLL`.
/// It is laid out upright; a horizontal bar is the same one turned on its side.
class ScrollBar : public Sized<Sprite> {
public:
    ScrollBar();

    double scrollPosition() const { return position_; }
    double maxScrollPosition() const { return max_; }
    void setScrollPosition(double position);
    /// `page` of `content` can be seen at a time.
    void setExtent(double page, double content);

    /// A thumb or a track without a skin is a rounded bar of this colour.
    void setColors(Rgb thumbColor, Rgb trackColor);
    /// Buttons at both ends; there are none until this is called.
    void setArrows(const Skin& up, const Skin& down);

    BaseButton* const track = addNew<BaseButton>();
    BaseButton* const thumb = addNew<BaseButton>();

protected:
    void layOut() override;

private:
    double travel() const { return track->height() - thumb->height(); }
    void placeThumb();
    void dragThumb();

    BaseButton* upArrow_ = addNew<BaseButton>();
    BaseButton* downArrow_ = addNew<BaseButton>();
    Rgb thumbColor_ = 0xD9D9D9;
    Rgb trackColor_ = 0x000000;
    double position_ = 0;
    double max_ = 0;
    double page_ = 0;
    PointerGrab grab_;
};

} // namespace zelk
