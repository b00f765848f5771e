/*
 * Turns taps on the bottom bar into zone changes, popups and a quick join. The stake toggle is not
 * redrawn by the tap itself: the tap dispatches the zone signal, and showZone, which listens to
 * it, moves the highlight. A zone change dispatched elsewhere therefore shows here too.
 */
#include "room/view/shell/BottomSelectionMediator.h"

#include "exchangedmoney/GiftcodeView.h"
#include "framework/AnalyticLogEvent.h"
#include "framework/Consts.h"
#include "framework/IQZModal.h"
#include "room/model/SceneModel.h"
#include "room/signals/ShellSignals.h"
#include "room/view/tutorial/TutorialView.h"

namespace zelk {

void BottomSelectionMediator::onRegister() {
    addClickListener(view()->btnQuickJoin, &BottomSelectionMediator::playNow);
    addClickListener(view()->btnHuongDan, [this] { modal_->show(make<TutorialView>(), mediatorMap()); });
    addClickListener(view()->btnSmallBet, [this] { zoneChangedSignal_->dispatch(Consts::startZone); });
    addClickListener(view()->btnBigBet, [this] { zoneChangedSignal_->dispatch(Consts::startZone + 1); });
    zoneChangedSignal_->add(this, &BottomSelectionMediator::showZone);
    showHideButtonMainSignal_->add(this, [this] { view()->btnQuaTang->setVisible(true); });
    addClickListener(view()->btnQuaTang, [this] { modal_->show(make<GiftcodeView>(), mediatorMap()); });
    // Must come after showZone has been added, so that the toggle is drawn from this first
    // dispatch.
    zoneChangedSignal_->dispatch(Consts::startZone);
}

// Any zone other than startZone + 1 shows as the small bet.
void BottomSelectionMediator::showZone(int zone) {
    if (zone == Consts::startZone + 1)
        view()->onSelectBigBet();
    else
        view()->onSelectSmallBet();
}

// The zone is read at the moment of the tap, not when the listener is added.
void BottomSelectionMediator::playNow() {
    AnalyticLogEvent::onPlay();
    scene_->quickJoin(QuickJoinVO(Consts::zoneShow()));
}

} // namespace zelk
