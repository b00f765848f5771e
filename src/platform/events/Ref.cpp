/*
 * Deletes an object at its last release, or leaves that to the running event turn.
 */
#include "platform/events/Ref.h"

#include "platform/events/EventTurn.h"

namespace zelk {

void RefCounted::release() const {
    // A deferred object keeps its count of 1, which the turn releases later.
    if (count_ > 1)
        --count_;
    else if (EventTurn::isRunning())
        EventTurn::releaseLater({this, [](const RefCounted* object) { object->release(); }});
    else
        delete this;
}

} // namespace zelk
