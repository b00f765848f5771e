#include "room/view/invitation/InvitedMediator.h"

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

} // namespace zelk
