#pragma once

#include "platform/display/Sprite.h"

namespace zelk {

/// The base of the cards and of small views.
class QZSprite : public Sprite {
public:
    QZSprite* PositionByPoint(QPointF point) {
        setPosition(point);
        return this;
    }
};

/// A sprite that is made of the children it declares; see `Child`.
class BaseView : public QZSprite {};

namespace QZDisplayUtil {

/// Where `element` would stand if it were centred in `wrapper`, or without one in an area of `w` x `h`.
inline QPointF pointToAlignCenter(const DisplayObject& element, const DisplayObject* wrapper, int w = 0, int h = 0) {
    if (wrapper) {
        w = static_cast<int>(wrapper->width());
        h = static_cast<int>(wrapper->height());
    }
    return {(w - element.width()) / 2, (h - element.height()) / 2};
}

} // namespace QZDisplayUtil

} // namespace zelk
