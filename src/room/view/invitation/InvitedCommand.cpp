/*
 * Drops unsuitable invitations before a popup is built for them.
 */
#include "room/view/invitation/InvitedCommand.h"

#include "framework/Consts.h"
#include "framework/IQZModal.h"
#include "room/model/MyUserModel.h"
#include "room/model/SceneModel.h"
#include "room/view/invitation/InvitedView.h"

namespace zelk {

void InvitedCommand::execute(const InvitedVO& vo) {
    if (!me_->invitableOn || scene_->isJoining() || scene_->inBoard())
        return;
    // The zone is checked first because its room count is read next. Numbers start at 0, so a room
    // number equal to the count is refused.
    const bool isKnownPlace = Consts::hasZone(vo.z) && vo.r >= 0 && vo.r < Consts::zone(vo.z).rooms.size() &&
                              vo.b >= 0 && vo.b < Consts::maxBoardZone;
    if (isKnownPlace)
        modal_->show(make<InvitedView>(vo), mediatorMap());
}

} // namespace zelk
