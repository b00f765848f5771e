#include "app/wiring/Wiring.h"
#include "platform/injection/MediatorMap.h"
#include "platform/injection/ViewMap.h"

namespace zelk::wiring {

void mapViews([[maybe_unused]] MediatorMap& mediators) {
    // The lobby and the tournaments

    // The account and the missions

    // The table's score history

    // Friends and chat

    // Coins
}

void mapModules([[maybe_unused]] ViewMap& views) {
    // Views that run a context of their own
}

} // namespace zelk::wiring
