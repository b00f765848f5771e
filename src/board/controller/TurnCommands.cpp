/*
 * Reacts to the request for the next act: it starts a clock for the player asked and, if that is
 * the local player, offers or withdraws the previous player's top discard.
 */
#include "board/controller/TurnCommands.h"

namespace zelk {

void RequestPlayCommand::execute(const PlayVO& play) {
    startClock(play);
    if (play.nextUIdx == board_->myIdx)
        updateEatOffer(play);
}

void RequestPlayCommand::startClock(const PlayVO& play) {
    const bool isUntimed = play.nextActType == PlayVO::ACT_NONE || play.nextActType == PlayVO::ACT_U;
    // The same player asked for the same act again keeps the clock already started.
    const bool isSameTurn = play.uIdx == play.nextUIdx && play.actType == play.nextActType;
    // In a replay, the time already spent is taken off: 20 seconds of play time plus 5 added less
    // 7 spent leaves 18. At zero or below no clock starts.
    const Millis time = play.addTime + board_->playTime() - (board_->resuming ? board_->currActTimeSpend : 0ms);
    if (isUntimed || isSameTurn || time <= 0ms)
        return;
    if (play.nextUIdx == board_->myIdx)
        showMyClockSignal_->dispatch(time);
    else
        showClockSignal_->dispatch({time, play.nextUIdx});
}

void RequestPlayCommand::updateEatOffer(const PlayVO& play) {
    const int feederIdx = board_->previousIdx(board_->myIdx);
    const auto top = board_->prvMyPlayer()->getTopRightHandCard();
    if (play.nextActType == PlayVO::ACT_DRAW && play.hasCard() && top)
        canDragToEatSignal_->dispatch(true, feederIdx, top);
    else if (play.nextActType == PlayVO::ACT_DANH || play.nextActType == PlayVO::ACT_HA_GUI)
        canDragToEatSignal_->dispatch(false, feederIdx, top);
}

} // namespace zelk
