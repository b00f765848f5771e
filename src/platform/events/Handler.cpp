/*
 * Runs an owned function inside an event turn and drops it on cancellation.
 */
#include "platform/events/Handler.h"

#include "platform/events/EventTurn.h"

namespace zelk {

Handler::Handler(Function function) : function_(std::make_shared<const Function>(std::move(function))) {}

void Handler::call(void* arguments) const {
    const EventTurn turn;
    // This copy keeps the function alive if it cancels its own handler while running.
    if (const auto function = function_)
        (*function)(arguments);
}

void Handler::callOnce(void* arguments) {
    const EventTurn turn;
    const auto function = function_;
    cancel();
    if (function)
        (*function)(arguments);
}

void Handler::onCancelled() {
    function_.reset();
}

} // namespace zelk
