#pragma once

#include "platform/Literals.h"

#include <cstdint>

namespace zelk::sandbox {

struct BotOptions {
    /// How many bots keep company with the people at a table.
    int perTable = 3;
    Millis joinPause = 800ms;
    Millis dealPause = 3s;
    /// About how long a bot thinks before each move.
    Millis movePause = 1300ms;
};

/// How the sandbox behaves. All but `seed` and `lobbyPeriod` may be changed while it runs.
struct Options {
    std::uint64_t seed = 1;
    BotOptions bots;
    /// Bots sit at the tables of each lobby room from its first visit on. Without them every table starts empty.
    bool crowd = true;
    /// How often the user counts and the crowd's tables change; 0 keeps the lobby still.
    Millis lobbyPeriod = 15s;
    int payMode = 1;
    int minPlay = 15;
    /// Keeps the requests, passwords included, for tests to read.
    bool recordRequests = true;
    /// The site publishes its picture notices, which the lobby shows after every login.
    bool imageNotices = false;
};

} // namespace zelk::sandbox
