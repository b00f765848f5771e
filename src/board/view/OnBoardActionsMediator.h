#pragma once

#include "board/rules/MessageVO.h"
#include "board/view/OnBoardActionsView.h"
#include "board/view/TableMediator.h"

namespace zelk {

/// Offers the moves that the server asks of me, checks them before they are sent, and plays by itself where the
/// rules or the clock leave no choice.
class OnBoardActionsMediator : public TableMediator<OnBoardActionsView> {
private:
    void onRegister() override;
    void wireButtons();

    void onRequestPlay(const PlayVO& play);
    void offer(int actType);
    void helpToLayDown();
    void answerGoingOutCheck();

    void onShowMyClock(Millis time);
    void onTimeOut();
    rules::QZCard chooseAutoDiscard() const;

    // These send the move, or tell why not.
    void eat();
    void discard();
    void layDown();
    void goOut();

    /// Shows the refusal, if it is one and the zone checks moves.
    bool isRefused(rules::Refusal refusal) const;
    void refuse(rules::MessageVO::Code code) const;
    void send(const PlayVO& play);
    /// Owns up to an eaten card that I cannot meld.
    void confess(PlayVO play);

    Ref<QZPlayer> me_;
    Scope timeOuts_;
};

} // namespace zelk
