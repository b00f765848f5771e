/*
 * Drags the parent of a title bar with the mouse, through one listener object shared by all title
 * bars. Adding and removing walk the same event list, so they stay matched.
 */
#include "framework/MovableUtil.h"

#include "platform/display/Sprite.h"
#include "platform/input/InputEvents.h"

namespace zelk::MovableUtil {
namespace {

/// Its listeners keep nothing, and end with their title bars.
class Mover : public Scope {
public:
    void onMouse(const MouseEvent& event) {
        // Looked up at each event, so a title bar without a parent is ignored.
        Sprite* popup = event.currentObject()->parent();
        if (popup && event.is(MouseEvent::MOUSE_DOWN))
            popup->startDrag();
        else if (popup)
            popup->stopDrag();
    }
};

Mover mover;

// RELEASE_OUTSIDE ends the drag when the button comes up off the title bar.
constexpr std::array DRAG_EVENTS{MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::RELEASE_OUTSIDE};

} // namespace

void makeMovable(DisplayObject* titleBar) {
    for (const auto type : DRAG_EVENTS)
        titleBar->addEventListener(type, &mover, &Mover::onMouse);
}

void unmakeMovable(DisplayObject* titleBar) {
    for (const auto type : DRAG_EVENTS)
        titleBar->removeEventListener(type, &mover);
}

} // namespace zelk::MovableUtil
