/*
 * Ties a context's end to its parent's shutdown event, and runs the derived shutdown() before the
 * general tearDown().
 */
#include "framework/ModularSignalContext.h"

#include "platform/events/EventTurn.h"

#include <utility>

namespace zelk {

ModularSignalContext::ModularSignalContext(Sprite* contextView, Injector* parentInjector)
    : Context(contextView, parentInjector) {
    if (parentContext())
        parentContext()->addEventListener(ContextEvent::SHUTDOWN, this, &ModularSignalContext::dispose);
}

void ModularSignalContext::dispose() {
    // Set before shutdown() runs, so a nested call returns here.
    if (std::exchange(disposed_, true))
        return;
    const EventTurn turn;
    shutdown();
    tearDown();
}

} // namespace zelk
