/*
 * Takes a table from joining a room through the countdown and the deal to the first request for a
 * play. onBoardJoined subscribes to messages and signals, fills the board model and has BoardLogic
 * build the player list. Joins, departures and server messages then start, restart or hide the
 * countdown. A deal sets the status to CHIA_BAI and resets the counts, and the start message
 * relies on the active player which that deal has stored.
 */
#include "board/logic/BoardFlow.h"

#include "board/logic/PlayCheck.h"
#include "board/model/vo/SeatingVO.h"
#include "components/Dialog.h"
#include "framework/AppMsg.h"
#include "room/model/SceneModel.h"
#include "room/model/TourModel.h"
#include "room/services/IConnectionService.h"
#include "room/signals/ShellSignals.h"

namespace zelk {
namespace {

constexpr int OWNER = 0;
constexpr int DRAWS_PER_PLAYER = 4;

} // namespace

void BoardFlow::onBoardJoined() {
    // Subscribing comes first, so the joins that updatePlayers announces are heard here too.
    listen();
    board_->game = connection_->lastJoinedRoom();
    board_->zoneSpec = scene_->zp();
    // Has to precede updatePlayers, which also lists absent players while a game is running.
    board_->status = BoardStatus::WAITING;
    board_->updateNuoiGa();
    boardLogic_->updatePlayers();
    syncBoardConfigSignal_->dispatch();
    if (board_->sitCount() == Consts::MIN_PLAYER_TO_START_GAME)
        showBoardStartCounter();
    showHouseRules();
    if (scene_->inTour())
        markTourPlayed();
    scoreChangeSignal_->dispatch(board_->getScoreVO(), board_->isScoreHisMode());
}

void BoardFlow::listen() {
    addContextListener(QZExtEvent::Card_Shuffler, &BoardFlow::onReceiveCardShuffler);
    addContextListener(QZExtEvent::Start, &BoardFlow::onStartGame);
    addContextListener(QZExtEvent::BoardStartCounter, &BoardFlow::onReceiveBoardStartCounter);

    // The countdown stands beside a seat, so the seats come first.
    constexpr int AFTER_THE_VIEWS = -1;
    const auto onPlayerJoined = [this] {
        // Equality is meant: a further player joining above the minimum doesn't restart a
        // countdown already running.
        if (playersInRoom() == Consts::MIN_PLAYER_TO_START_GAME)
            showBoardStartCounter();
    };
    playerJoinedSignal_->add(this, onPlayerJoined, AFTER_THE_VIEWS);
    playerLeavedSignal_->add(this, &BoardFlow::onPlayerLeaved, AFTER_THE_VIEWS);
    startCounterSignal_->add(this, [this] {
        if (playersInRoom() >= Consts::MIN_PLAYER_TO_START_GAME)
            showBoardStartCounter();
    });
}

void BoardFlow::showHouseRules() {
    QStringList rules;
    if (board_->isNuoiGa)
        rules << AppMsg::NUOIGA;
    if (board_->taiGuiKind() > 0)
        rules << AppMsg::TAIZELK;
    if (!rules.isEmpty())
        showTimeOutMsgSignal_->dispatch(QString(u"Bàn này "_s + rules.join(u", ")));
    if (!board_->isPlayer() && board_->isReqPlayMode())
        showTimeOutMsgSignal_->dispatch(QString(AppMsg::ReqPlayModeWarn));
}

void BoardFlow::markTourPlayed() {
    tour_->tourVO.playing = true;
    // Only 0 is raised to 1; a later round that is already recorded stays.
    if (tour_->tourVO.lastRound == 0)
        tour_->tourVO.lastRound = 1;
}

int BoardFlow::playersInRoom() const {
    return board_->game ? static_cast<int>(board_->game->playerList().size()) : 0;
}

void BoardFlow::onPlayerLeaved(int index) {
    if (board_->isPlaying())
        return;
    // Too few players end the countdown. If index 0 has left, the next player moves up into it and
    // gets the full time; any other departure leaves the countdown alone.
    if (playersInRoom() < Consts::MIN_PLAYER_TO_START_GAME)
        hideTimeCounterSignal_->dispatch();
    else if (index == OWNER)
        showBoardStartCounter();
}

void BoardFlow::showBoardStartCounter() {
    if (!scene_->inTour())
        showCounter(START_SECONDS);
}

void BoardFlow::showCounter(int seconds) {
    ShowTimeCounterVO counter{.uIdx = OWNER, .timeLeft = seconds};
    // Only the owner's client gets the callback, so only there does the end of the countdown lead
    // back to the entrance. The other clients merely show the time.
    if (board_->isBoardOwner())
        counter.autoFunc = {this, &BoardFlow::onCounterExpired};
    showTimeCounterSignal_->dispatch(counter);
}

void BoardFlow::onReceiveBoardStartCounter(const BoardStartCounterVO& vo) {
    if (std::exchange(board_->status, BoardStatus::WAITING) != BoardStatus::WAITING)
        boardStatusChangedSignal_->dispatch();
    // Goes straight to showCounter, so a countdown sent by the server is shown in a tournament
    // too, with the server's time.
    showCounter(vo.timeLeft);
}

void BoardFlow::onCounterExpired() {
    scene_->goEntrance();
    dialog_->show(u"Bạn bị kick khỏi bàn vì không chia bài"_s);
}

void BoardFlow::onReceiveCardShuffler(QZExtEvent& event) {
    const auto* deal = event.record<ChiaBaiVO>();
    if (!deal || !board_->hasPlayer(deal->activePlayerIdx)) {
        // A deal that can't be read or names no seated player is kept from later listeners as
        // well, and nothing has changed yet.
        event.stopImmediatePropagation();
        return;
    }
    hideTimeCounterSignal_->dispatch();
    board_->status = BoardStatus::CHIA_BAI;
    play_->reinit();
    // Four draws for each player, less the starter's extra card, which counts as the first: 15 for
    // four players, 7 for two.
    board_->nocNumbers = DRAWS_PER_PLAYER * board_->sitCount() - 1;
    boardStatusChangedSignal_->dispatch();

    board_->activePlayerIdx = board_->haDauIdx = deal->activePlayerIdx;
    // The starter holds one card more than the hand size. It is set before the loop, so that
    // numCard takes it over.
    board_->players[deal->activePlayerIdx]->numCardHolder = ChiaBaiVO::HAND_SIZE + 1;
    for (QZPlayer* player : board_->players)
        player->numCard = player->numCardHolder;
    if (QZPlayer* me = board_->myPlayer())
        me->giveCards(deal->cards);
    cardsDealtSignal_->dispatch();
}

void BoardFlow::onStartGame(const StartVO& vo) {
    // The active player comes from the deal, so a start message without a valid deal before it is
    // ignored.
    if (!board_->hasPlayer(board_->activePlayerIdx) || !PlayCheck::fits(vo.vaoGaVO, *board_))
        return;
    playLogic_->showVaoGaMsg(vo.vaoGaVO);
    play_->liftedCard.clear();
    play_->liftedMulti = false;
    gameStartingSignal_->dispatch();

    // Set before the first request goes out, so that its listeners find the game running.
    board_->status = BoardStatus::PLAYING;
    boardStatusChangedSignal_->dispatch();
    board_->eatChotUids.clear();

    // The first player's tenth card counts as drawn.
    PlayVO opening(PlayVO::ACT_DRAW, board_->activePlayerIdx);
    opening.nextUIdx = opening.uIdx;
    // The player stays the same but the act differs from ACT_DRAW, so RequestPlayCommand doesn't
    // take it for the same turn and can start the clock.
    opening.nextActType = PlayVO::ACT_DANH;
    opening.addTime = vo.addTime;
    play_->curAct = opening;
    requestPlaySignal_->dispatch(opening);
}

} // namespace zelk
