/*
 * Closes a game, resets the table, rebuilds a running game from a snapshot and restarts the
 * countdown. The commands change the board, play and tour models and then dispatch signals. A
 * replay sends the recorded messages through the event codes that live ones use, and
 * board_->resuming marks them as old for as long as it lasts.
 */
#include "board/controller/GameCommands.h"

#include "framework/AnalyticLogEvent.h"
#include "platform/injection/CommandMap.h"
#include "room/model/SceneModel.h"
#include "room/model/TourModel.h"
#include "room/signals/ShellSignals.h"

namespace zelk {

void SumUpReceivedCommand::execute(const SumUpVO& summary) {
    // A summary with more coin changes than seated players is dropped before anything has changed;
    // one with fewer passes.
    if (std::ssize(summary.changeCoins) > board_->sitCount())
        return;
    hideTimeCounterSignal_->dispatch();
    stopPlaySignal_->dispatch(std::nullopt);
    showTimeOutMsgSignal_->dispatch(std::nullopt);

    // Without points a player is out of the tournament.
    if (const QZPlayer* me = board_->myPlayer(); scene_->inTour() && me && me->coin() == 0) {
        tour_->tourVO.playing = false;
        tour_->tourVO.lastRound = 0;
    }
    AnalyticLogEvent::onComplete();
    showSumUpSignal_->dispatch(summary);
    board_->status = BoardStatus::SUMUP;
    boardStatusChangedSignal_->dispatch();
}

void StopGameCommand::execute() {
    play_->reinit();
    board_->status = BoardStatus::WAITING;
    stopGameSignal_->dispatch();
    boardLogic_->updatePlayers();
    startCounterSignal_->dispatch();
}

void ResumeBoardCommand::execute(const ResumeVO& snapshot) {
    if (!board_->hasPlayer(snapshot.chiaBaiVO.activePlayerIdx))
        return;
    // Unmapped before the replay, so that a second snapshot can't apply the same acts again. A
    // snapshot refused above leaves the mapping in place for a later one.
    commandMap()->unmapEvent<ResumeBoardCommand>(QZExtEvent::Resume);
    board_->resuming = true;
    board_->currActTimeSpend = snapshot.currActionTimeSpend;

    replay(QZExtEvent::Card_Shuffler, snapshot.chiaBaiVO);
    if (snapshot.startVO)
        replay(QZExtEvent::Start, *snapshot.startVO);
    for (const PlayVO& act : snapshot.acts)
        replay(act.actType == PlayVO::ACT_BAT_BAO ? QZExtEvent::Bat_Bao : QZExtEvent::Play, act);
    // The status is read after the replay: if no start record took effect, the board isn't playing
    // and the summary is left out.
    if (snapshot.sumUpVO && board_->isPlaying())
        replay(QZExtEvent::Sumup, *snapshot.sumUpVO);

    board_->resuming = false;
    resumeCompletedSignal_->dispatch();
}

void ShowTimeCounterCommand::execute(ShowTimeCounterVO counter) {
    hideTimeCounterSignal_->dispatch();
    // With 97 seconds left, the client in the counted seat shows 96 and the others 99.
    counter.timeLeft += counter.uIdx == board_->myIdx ? -1 : 2;
    addTimeCounterSignal_->dispatch(counter);
}

} // namespace zelk
