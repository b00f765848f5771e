#pragma once

#include "platform/display/DisplayObject.h"
#include <cmath>

namespace zelk {

enum class Align { LEFT, RIGHT, CENTER, TOP, BOT };

/// Lets a display object tell where its edges and its centre are. An anchor of the other axis gives its position.
template <class Base>
class Tranforms : public Base {
public:
    using Base::Base;

    double getX(Align anchor) const { return this->x() + this->width() * share(anchor, Align::RIGHT); }
    double getY(Align anchor) const { return this->y() + this->height() * share(anchor, Align::BOT); }
    /// Moves to whole units.
    void postion(double x, double y) { this->setPosition(std::trunc(x), std::trunc(y)); }

private:
    static double share(Align anchor, Align farEdge) {
        return anchor == farEdge ? 1 : anchor == Align::CENTER ? 0.5 : 0;
    }
};

} // namespace zelk
