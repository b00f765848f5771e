/*
 * Brings up the context of one table and takes it down again. Startup goes from the outside in:
 * outer signals, then mappings, commands and records, then sound and logic, and finally the views
 * that use them all. Shutdown withdraws the records, releases the logic and stops what still runs
 * on the view, but only if startup took place.
 */
#include "board/BoardContext.h"

#include "board/logic/IBoardView.h"
#include "board/logic/MULogic.h"
#include "board/logic/SoundManager.h"
#include "board/wiring/Wiring.h"
#include "framework/ExtEventFactory.h"
#include "platform/tween/Tween.h"
#include "room/signals/SessionSignals.h"

namespace zelk {
namespace {

// Killing tweens works on a single object, so this walks the tree: first the object, then each
// child in turn. Only a Sprite has children to visit; at a Bitmap or Shape the cast yields null
// and the branch ends.
void killTweensWithin(const DisplayObject* object) {
    Tween::killTweensOf(object);
    if (const auto* sprite = dynamic_cast<const Sprite*>(object))
        for (const DisplayObject* child : sprite->children())
            killTweensWithin(child);
}

} // namespace

void BoardContext::startup() {
    started_ = true;
    relay(injector()->get<SFSSignal>());
    relay(injector()->get<ExtResSignal>());

    // The field's type is the interface, so the table's classes are given IBoardView and not the
    // concrete view.
    injector()->mapValue(boardView_);
    boardWiring::mapSingleInstances(*injector());
    boardWiring::mapEventCommands(*commandMap());
    boardWiring::mapSignalCommands(*commandMap());
    boardWiring::registerRecords(*injector()->get<ExtEventFactory>());

    // The result is dropped on purpose: the call has the manager made now, and not at somebody's
    // first request.
    injector()->get<SoundManager>();
    injector()->get<IMULogic>()->init();

    // Last, because the root's mediator is made at once, and enters the table with all of the above.
    boardWiring::mapViews(*mediatorMap());
}

// The view is cleared after the logic is released, so that this also catches whatever the release
// itself may have set going there.
void BoardContext::shutdown() {
    if (!started_)
        return;
    boardWiring::unregisterRecords(*injector()->get<ExtEventFactory>());
    injector()->get<IMULogic>()->release();
    contextView()->cancelAll();
    killTweensWithin(contextView());
}

} // namespace zelk
