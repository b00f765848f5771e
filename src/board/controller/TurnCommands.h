#pragma once

#include "board/model/BoardModel.h"
#include "board/signals/PlaySignals.h"
#include "platform/injection/Command.h"

namespace zelk {

/// Starts the clock of the player who is asked next, and offers me the discard that I may eat.
class RequestPlayCommand : public Command {
public:
    void execute(const PlayVO& play);

private:
    void startClock(const PlayVO& play);
    void updateEatOffer(const PlayVO& play);

    Inject<BoardModel> board_;
    Inject<ShowClockSignal> showClockSignal_;
    Inject<ShowMyClockSignal> showMyClockSignal_;
    Inject<CanDragToEatSignal> canDragToEatSignal_;
};

class StopPlayCommand : public Command {
public:
    void execute() { removeClockSignal_->dispatch(); }

private:
    Inject<RemoveClockSignal> removeClockSignal_;
};

} // namespace zelk
