/*
 * Narrows an event's two targets to display objects, giving null for a target of another class.
 */
#include "platform/input/InputEvents.h"

#include "platform/display/DisplayObject.h"

namespace zelk {

DisplayObject* InputEvent::targetObject() const {
    return dynamic_cast<DisplayObject*>(target());
}

DisplayObject* InputEvent::currentObject() const {
    return dynamic_cast<DisplayObject*>(currentTarget());
}

} // namespace zelk
