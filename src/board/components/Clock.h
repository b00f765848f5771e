#pragma once

#include "platform/Literals.h"
#include "platform/display/Shape.h"
#include "platform/tween/Tween.h"

namespace zelk {

/// The ring around an avatar that drains, clockwise from the top, while its player thinks.
class Clock : public Shape {
public:
    /// The ring runs along the edge of a square of this size.
    static constexpr double SIZE = 94;

    Clock() { setVisible(false); }

    /// A second or less is not worth showing, and changes nothing.
    void startClock(Millis time);
    void stopClock();

private:
    void draw(double spent, Millis time);

    Tween draining_;
};

} // namespace zelk
