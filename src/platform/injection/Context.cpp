/*
 * Builds an injector and its maps around one view, starts at once or when that view reaches the
 * stage, and takes everything down in a fixed order.
 */
#include "platform/injection/Context.h"

#include "platform/events/EventTurn.h"

namespace zelk {

Context::Context(Sprite* contextView, Injector* parentInjector)
    : parent_(parentInjector ? parentInjector->get<Context>() : nullptr),
      contextView_(contextView),
      injector_(parentInjector),
      commandMap_(this, &injector_),
      mediatorMap_(contextView, &injector_),
      viewMap_(contextView, &injector_) {
    // Mapped as Context, not as the derived class; actors and the constructor of a child context
    // look it up by that type.
    injector_.mapValue(this);
    injector_.mapValue(&commandMap_);
    injector_.mapValue(&mediatorMap_);
}

Context::~Context() = default;

void Context::startWhenOnStage() {
    if (contextView_->stage())
        startup();
    else
        contextView_->addEventListener(Event::ADDED_TO_STAGE, this, &Context::startup, {.once = true});
}

void Context::tearDown() {
    const EventTurn turn;
    dispatchEvent(Event(ContextEvent::SHUTDOWN));
    commandMap_.clear();
    viewMap_.cancelAll();
    mediatorMap_.clear();
    injector_.cancelCallbacks();
    cancelAll();
}

} // namespace zelk
