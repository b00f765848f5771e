/*
 * Turns a press into a stream of offsets from its start, with this scope owning the listeners so
 * that one cancelAll ends the grab.
 */
#include "platform/controls/PointerGrab.h"

#include "platform/display/Stage.h"
#include "platform/input/InputEvents.h"

namespace zelk {

void PointerGrab::begin(DisplayObject* control, Callback<QPointF> onMove) {
    cancelAll();
    Stage* stage = control->stage();
    if (!stage)
        return;
    Scope* owner = this;
    const QPointF start = control->pointerPosition();
    const auto follow = [control, start, onMove] { onMove(control->pointerPosition() - start); };
    const auto end = [this] { cancelAll(); };
    stage->addEventListener(MouseEvent::MOUSE_MOVE, owner, follow);
    stage->addEventListener(MouseEvent::MOUSE_UP, owner, end);
    // Heard in the capture phase too, so a handler deeper down that stops the event cannot keep
    // the grab running.
    stage->addEventListener(MouseEvent::MOUSE_UP, owner, end, {.capture = true});
    control->addEventListener(Event::REMOVED_FROM_STAGE, owner, end);
}

} // namespace zelk
