#pragma once

#include "board/logic/BoardLogic.h"
#include "board/logic/PlayLogic.h"
#include "board/model/PlayModel.h"
#include "board/signals/LobbySignals.h"
#include "framework/QZExtEvent.h"
#include "platform/injection/Actor.h"

namespace zelk {

class Dialog;
class TourModel;
struct BoardStartCounterVO;

/// Carries the table from my arrival through the countdown and the deal to the first turn. It changes the models;
/// the views follow by its signals.
class BoardFlow : public Actor {
public:
    /// The owner's time to deal, unless the server names another.
    static constexpr int START_SECONDS = 97;

    /// Reads the room that was joined last, announces its players, and from then on follows the table's messages.
    /// The table's mediator calls it once, when it has subscribed.
    void onBoardJoined();

private:
    void listen();
    void showHouseRules();
    void markTourPlayed();

    int playersInRoom() const;
    void onPlayerLeaved(int index);
    void showBoardStartCounter();
    void showCounter(int seconds);
    void onReceiveBoardStartCounter(const BoardStartCounterVO& vo);
    void onCounterExpired();

    void onReceiveCardShuffler(QZExtEvent& event);
    void onStartGame(const StartVO& vo);

    Inject<BoardModel> board_;
    Inject<PlayModel> play_;
    Inject<BoardLogic> boardLogic_;
    Inject<PlayLogic> playLogic_;
    Inject<SceneModel> scene_;
    Inject<TourModel> tour_;
    Inject<IConnectionService> connection_;
    Inject<Dialog> dialog_;
    Inject<PlayerJoinedSignal> playerJoinedSignal_;
    Inject<PlayerLeavedSignal> playerLeavedSignal_;
    Inject<StartCounterSignal> startCounterSignal_;
    Inject<ShowTimeCounterSignal> showTimeCounterSignal_;
    Inject<HideTimeCounterSignal> hideTimeCounterSignal_;
    Inject<BoardStatusChangedSignal> boardStatusChangedSignal_;
    Inject<SyncBoardConfigSignal> syncBoardConfigSignal_;
    Inject<ScoreChangeSignal> scoreChangeSignal_;
    Inject<CardsDealtSignal> cardsDealtSignal_;
    Inject<GameStartingSignal> gameStartingSignal_;
    Inject<RequestPlaySignal> requestPlaySignal_;
    Inject<ShowTimeOutMsgSignal> showTimeOutMsgSignal_;
};

} // namespace zelk
