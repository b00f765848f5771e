#include "app/wiring/Wiring.h"
#include "framework/ShellEvents.h"
#include "platform/injection/Injector.h"

namespace zelk::wiring {

void mapSingleInstances(Injector& injector) {
    // The shell
    injector.mapSingleton<StageResizeSignal>();

    // The session

    // The table

    // The lobby and the tournaments

    // The account and the missions

    // Friends and chat

    // Coins
}

} // namespace zelk::wiring
