#include "board/view/CardGivingMediator.h"

#include "board/view/MyCardsView.h"
#include "framework/TipUtil.h"
#include "platform/events/Scheduler.h"

namespace zelk {

void CardGivingMediator::onRegister() {
    for (int index = 0; index < board_->sitCount(); ++index)
        view()->dealTo(index, board_->seat(index), index == board_->myIdx);
    scheduler().after(this, CardGivingView::SHOW_HAND_TIME, [this] {
        if (board_->isPlayer())
            showView(make<MyCardsView>(), MyCardsView::NAME);
    });
}

void CardGivingMediator::onRemove() {
    // BoardMediator::onStartGame() may remove the view in mid-deal, so whatever is still running
    // is cancelled.
    view()->cancelAll();
    TipUtil::hide();
}

} // namespace zelk
