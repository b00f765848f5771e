/*
 * Runs the countdown held in the view's `vo`, one second at a time, and keeps it placed beside a
 * player's avatar. When the time is up it dispatches the hide signal, which takes the view off,
 * and then runs the callback that came with the counter.
 */
#include "board/view/TimeCounterMediator.h"

#include "board/components/Seat.h"
#include "board/components/SeatAvatarView.h"
#include "board/model/ViewPos.h"
#include "framework/QZMsg.h"
#include "framework/TipUtil.h"
#include "platform/events/Scheduler.h"

namespace zelk {
namespace {

/// The countdown stands beside a seat, so it moves once the seats have moved.
constexpr int AFTER_THE_SEATS = -10;

} // namespace

void TimeCounterMediator::onRegister() {
    on<HideTimeCounterSignal>([this] { view()->removeFromParent(); });
    // The hide listener is already in place here, since `expire` relies on it to take the view
    // off.
    if (view()->vo.timeLeft < 0)
        return expire();

    updatePos();
    showSeconds();
    on<SeatChangedSignal>(&TimeCounterMediator::updatePos, AFTER_THE_SEATS);
    addViewListener(MouseEvent::ROLL_OVER,
                    [this] { TipUtil::showTip(view(), QZMsg::join(QZMsg::STARTCOUNTERTIMEOUT, view()->vo.timeLeft)); });
    // Starting from 3, the text shows 3, 2 and 1, and the third tick expires without showing 0.
    scheduler().every(this, 1s, [this] {
        if (--view()->vo.timeLeft > 0)
            showSeconds();
        else
            expire();
    });
}

void TimeCounterMediator::updatePos() {
    constexpr double FROM_AVATAR_CENTRE = 104;
    if (!board_->hasPlayer(view()->vo.uIdx))
        return;
    const int seat = board_->players[view()->vo.uIdx]->seat;
    // The counter stands 104 to the right of the avatar's centre at the bottom and left seats, and
    // 104 to the left at the others.
    const double side = seat == Seat::BOTTOM || seat == Seat::LEFT ? 1 : -1;
    view()->setPosition(ViewPos::AVATAR_POS(seat) + SeatAvatarView::PICTURE.center());
    view()->moveBy(side * FROM_AVATAR_CENTRE, 0);
}

void TimeCounterMediator::showSeconds() {
    view()->txtCount->setText(QString::number(view()->vo.timeLeft));
}

void TimeCounterMediator::expire() {
    // Copied first, because the dispatch removes the view that holds it.
    const Callback<> autoFunc = view()->vo.autoFunc;
    signal<HideTimeCounterSignal>()->dispatch();
    autoFunc();
}

} // namespace zelk
