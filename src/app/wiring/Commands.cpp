#include "app/wiring/Wiring.h"
#include "framework/QZExtEvent.h"
#include "platform/injection/CommandMap.h"

namespace zelk::wiring {

void mapEventCommands([[maybe_unused]] CommandMap& commands) {
    // The game server's events

    // The extension's responses
}

void mapSignalCommands([[maybe_unused]] CommandMap& commands) {
    // The session

    // The screens
}

} // namespace zelk::wiring
