#pragma once

#include "platform/display/Sprite.h"

namespace zelk::test {

/// A filled sprite that stands at `rect`.
inline Ref<Sprite> box(const QRectF& rect, Rgb color = 0x808080, double alpha = 1) {
    auto sprite = make<Sprite>();
    sprite->graphics().drawRect({QPointF(), rect.size()}, rgba(color, alpha));
    sprite->setPosition(rect.topLeft());
    return sprite;
}

} // namespace zelk::test
