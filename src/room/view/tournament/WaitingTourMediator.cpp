/*
 * Counts the wait in one-second ticks and closes the popup at the limit. The cancel signal and the
 * time-out call only close(), whereas onCancel first tells the server and the scene that the
 * player leaves.
 */
#include "room/view/tournament/WaitingTourMediator.h"

#include "framework/QZExtCmd.h"
#include "platform/events/Scheduler.h"
#include "room/model/SceneModel.h"
#include "room/services/IConnectionService.h"
#include "room/signals/SceneSignals.h"

namespace zelk {

QString WaitingTourMediator::elapsedText(int seconds) {
    return u"Thời gian đợi [%1:%2] giây"_s.arg(seconds / 60).arg(seconds % 60, 2, 10, QChar(u'0'));
}

void WaitingTourMediator::onRegister() {
    addToSignal(cancelJoinTour_, [this] { close(); });
    timer_ = scheduler().every(this, 1s, &WaitingTourMediator::updateView);
}

void WaitingTourMediator::updateView() {
    ++ticks_;
    view()->timePass->setText(elapsedText(ticks_));
    const QString dashes = view()->statusProgress->text();
    // Six ticks add a dash each and the seventh clears the row, so it never outgrows the six faint
    // dashes behind it.
    view()->statusProgress->setText(ticks_ % 7 == 0 ? QString() : dashes + u'-');
    // The place is kept after the popup has given up waiting.
    if (ticks_ >= WaitingTourView::TOTAL_TIME)
        close();
}

void WaitingTourMediator::onCancel() {
    connection_->sendExtRequest(QZExtCmd::LeaveTour);
    scene_->cancelJoin();
    close();
}

} // namespace zelk
