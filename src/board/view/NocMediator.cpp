/*
 * Keeps the stock in step with the board. Each draw updates the counter and hands the top card to
 * the drawing player's view, and a change of the first player to lay down turns the arrow. The
 * summary at the end either clears the counter or enables a button that shows the remaining cards
 * while the pointer is over it.
 */
#include "board/view/NocMediator.h"

#include "board/model/ViewPos.h"
#include "board/view/BoardView.h"
#include "board/view/PlayerView.h"
#include "framework/AppMsg.h"
#include "framework/TipUtil.h"

#include <cmath>

namespace zelk {

void NocMediator::onRegister() {
    view()->setPosition(ViewPos::NocPos());
    view()->fill(board_->nocNumbers);

    HaDauView* arrow = view()->haDauIndicator;
    turnArrow(0ms);
    arrow->setVisible(!board_->isChuyenQuan());
    arrow->addEventListener(MouseEvent::ROLL_OVER, this, [arrow] { TipUtil::showTip(arrow, AppMsg::HADAUINDICATOR); });

    on<DrawCardSignal>([this](int playerIdx, int /*value*/) { onDrawCard(playerIdx); });
    on<ChangeHaPositionSignal>([this] { turnArrow(board_->resuming ? 0ms : 300ms); });
    on<SumUpSignal>(&NocMediator::onSumUp);
    leaveOn<StopGameSignal>();
}

void NocMediator::onDrawCard(int playerIdx) {
    view()->setCount(board_->nocNumbers);
    // With no card sprite left the flight is skipped, but the counter has been updated all the
    // same.
    if (QZBackCard* card = view()->topCard())
        boardView_->playerViews.at(playerIdx)->bocCard(card, !board_->resuming);
    // As many draws are left as players sit at the table, for instance 4 for 4.
    if (board_->nocNumbers == board_->sitCount() && !board_->zoneSpec.autoHaGui)
        notify(QString(AppMsg::VONGCHOT));
}

void NocMediator::turnArrow(Millis duration) {
    HaDauView* arrow = view()->haDauIndicator;
    // Takes the shorter way round: from 0 to seat 3 is -270 degrees, which becomes a turn of 90.
    const double turn = std::remainder(-90.0 * board_->seat(board_->haDauIdx) - arrow->rotation(), 360);
    Tween::to(this, arrow, duration, {.rotation = arrow->rotation() + turn});
}

void NocMediator::onSumUp(const SumUpVO& summary) {
    if (summary.nocCards.empty()) {
        view()->setCount(0);
        return;
    }
    SimpleButton* button = view()->btnXemNoc;
    button->setVisible(true);
    // The values are stored in the listener, which outlives the `summary` reference.
    button->addEventListener(MouseEvent::ROLL_OVER, this,
                             [this, values = rules::toValues(summary.nocCards)] { view()->reveal(values); });
    button->addEventListener(MouseEvent::ROLL_OUT, this, [this] { view()->conceal(); });
}

} // namespace zelk
