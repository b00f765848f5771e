#pragma once

#include "platform/controls/BaseButton.h"
#include "platform/controls/PointerGrab.h"

namespace zelk {

/// A value picked by dragging a thumb or pressing the track. Each new value that the user picks dispatches
/// `THUMB_DRAG` and `Event::CHANGE`; the setters dispatch nothing. Its size is that of the track.
class Slider : public Sized<Sprite> {
public:
    static constexpr EventType<Event> THUMB_DRAG{"thumbDrag"};

    explicit Slider(Skin thumb);

    double value() const { return value_; }
    /// Snaps it, and keeps it within the range.
    void setValue(double value);
    double minimum() const { return minimum_; }
    double maximum() const { return maximum_; }
    void setMinimum(double minimum) { setRange(minimum, maximum_); }
    void setMaximum(double maximum) { setRange(minimum_, maximum); }
    void setRange(double minimum, double maximum);
    /// Values lie this far apart, counted from the minimum; 0 allows any.
    void setSnapInterval(double interval);

    bool isEnabled() const { return thumb->isEnabled(); }
    void setEnabled(bool enabled);

    Shape* const track = addNew<Shape>();
    BaseButton* const thumb = addNew<BaseButton>();

protected:
    void layOut() override;

private:
    void onPress(const MouseEvent& event);
    void pickAt(double x);
    void placeThumb();

    double value_ = 0;
    double minimum_ = 0;
    double maximum_ = 10;
    double snapInterval_ = 1;
    PointerGrab grab_;
};

} // namespace zelk
