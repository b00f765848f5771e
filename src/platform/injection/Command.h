#pragma once

#include "platform/injection/Actor.h"

namespace zelk {

/// One run of one piece of work. A derived class has a public `execute` that takes nothing, or what triggered it:
/// the event, the event's record, or the signal's arguments.
/// A command lives until `execute` has returned and its callbacks are over, and never longer than its context.
class Command : public Actor {
protected:
    /// Keeps the command until `release`, whether or not a callback is waiting.
    void detain() { detained_ = true; }

    /// Ends the command, and with it the callbacks that still wait.
    void release() {
        detained_ = false;
        cancelAll();
    }

private:
    friend class CommandMap;

    bool isFinished() const { return !detained_ && isIdle(); }

    bool detained_ = false;
};

} // namespace zelk
