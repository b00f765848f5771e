#include "app/wiring/Wiring.h"
#include "framework/ExtEventFactory.h"

namespace zelk::wiring {

void registerRecords([[maybe_unused]] ExtEventFactory& factory) {
    // The session

    // The lobby and the tournaments

    // The table
}

} // namespace zelk::wiring
