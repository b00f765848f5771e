#pragma once

namespace zelk {
class DisplayObject;
}

namespace zelk::MovableUtil {

/// Lets the title bar's parent be dragged by it, without bounds.
void makeMovable(DisplayObject* titleBar);
void unmakeMovable(DisplayObject* titleBar);

} // namespace zelk::MovableUtil
