#pragma once

#include "board/logic/IBoardView.h"
#include "board/logic/PlayLogic.h"
#include "board/model/PlayModel.h"
#include "framework/QZExtEvent.h"
#include "platform/injection/Command.h"

namespace zelk {

/// "p" and "w": applies anybody's act, my own included, to the models and the seats, and hands the turn on.
/// An act that does not fit the table is dropped, and nobody after this command hears of it.
class PlayReceivedCommand : public Command {
public:
    void execute(QZExtEvent& event);

private:
    void apply(const PlayVO& play);
    void draw(int value);
    void eat();
    void layDown(const rules::Entries& melds);
    void send(const rules::Entries& sends);
    void discard(rules::QZCard card);
    void takeFromHand(const rules::Cards& cards);
    void showGoingOut(const PlayVO& play);
    void handTurnOn(const PlayVO& play);

    QZPlayer& actor() const { return *board_->players[actorIdx_]; }
    ISeatView& actorView() const { return boardView_->playerView(actorIdx_); }
    bool isMine() const { return actorIdx_ == board_->myIdx; }
    bool animate() const { return !board_->resuming; }

    Inject<BoardModel> board_;
    Inject<PlayModel> play_;
    Inject<PlayLogic> playLogic_;
    Inject<IBoardView> boardView_;
    Inject<DrawCardSignal> drawCardSignal_;
    Inject<RemoveCardsFromMyCardsSignal> removeCardsFromMyCardsSignal_;
    Inject<ChangeHaPositionSignal> changeHaPositionSignal_;
    Inject<EnableGuiSignal> enableGuiSignal_;
    Inject<RemoveClockSignal> removeClockSignal_;
    Inject<RequestPlaySignal> requestPlaySignal_;
    Inject<StopPlaySignal> stopPlaySignal_;
    Inject<ShowTimeOutMsgSignal> showTimeOutMsgSignal_;
    int actorIdx_ = 0;
};

} // namespace zelk
