#pragma once

#include "platform/Literals.h"
#include "platform/events/Callback.h"

namespace zelk {

/// Another player's turn clock.
struct ClockVO {
    Millis timeLeft;
    int uIdx = 0;
};

/// The countdown to the deal, which stands beside a player.
struct ShowTimeCounterVO {
    int uIdx = 0;
    /// In seconds.
    int timeLeft = 0;
    /// To be called when it runs out.
    Callback<> autoFunc;
};

} // namespace zelk
