#include "app/MainContext.h"

#include "app/Main.h"
#include "app/MainMediator.h"
#include "app/wiring/Wiring.h"
#include "framework/ExtEventFactory.h"
#include "room/services/Connections.h"

namespace zelk {

void MainContext::startup() {
    wiring::mapEventCommands(*commandMap());
    wiring::mapSignalCommands(*commandMap());

    injector()->mapSingleton<ExtEventFactory>();
    wiring::registerRecords(*injector()->get<ExtEventFactory>());
    injector()->mapSingleton<ExtResSignal>();
    relay(injector()->get<ExtResSignal>());

    wiring::mapServices(*injector());
    wiring::mapSingleInstances(*injector());
    wiring::mapViews(*mediatorMap());
    wiring::mapModules(*viewMap());

    // Last, because the root's mediator is made at once, and builds the shell out of all of the above.
    mediatorMap()->mapView<Main, MainMediator>();
}

void MainContext::shutdown() {
    injector()->get<Connections>()->disconnect();
}

} // namespace zelk
