#include "room/view/invitation/InvitedMediator.h"

#include "framework/Consts.h"
#include "room/model/MyUserModel.h"
#include "room/model/SceneModel.h"

namespace zelk {

void InvitedMediator::onRegister() {
    addClickListener(view()->btnOk, [this] { answer(true); });
}

void InvitedMediator::answer(bool accepted) {
    const InvitedVO vo = view()->vo;
    // Only a ticked box speaks: another invitation's box may have turned them off already.
    if (view()->declineAll->isSelected())
        me_->invitableOn = false;
    close();
    if (accepted && !scene_->isJoining() && !scene_->inBoard())
        scene_->joinBoardOnInvited(vo.z, vo.r, vo.b);
}

void InvitedCommand::execute(const InvitedVO& vo) {
    if (!me_->invitableOn || scene_->isJoining() || scene_->inBoard())
        return;
    const bool isKnownPlace = Consts::hasZone(vo.z) && vo.r >= 0 && vo.r < Consts::zone(vo.z).rooms.size() &&
                              vo.b >= 0 && vo.b < Consts::maxBoardZone;
    if (isKnownPlace)
        modal_->show(make<InvitedView>(vo), mediatorMap());
}

} // namespace zelk
