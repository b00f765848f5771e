/*
 * Forwards to the injected context, which is looked up at first use and then kept; the event bus
 * is that context itself.
 */
#include "platform/injection/Actor.h"

#include "platform/injection/Context.h"

namespace zelk {

Injector* Actor::injector() const {
    return context_->injector();
}

Sprite* Actor::contextView() const {
    return context_->contextView();
}

CommandMap* Actor::commandMap() const {
    return context_->commandMap();
}

MediatorMap* Actor::mediatorMap() const {
    return context_->mediatorMap();
}

EventDispatcher* Actor::eventDispatcher() const {
    return context_;
}

} // namespace zelk
