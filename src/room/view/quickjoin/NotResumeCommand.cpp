/*
 * Ends the pending join but keeps hold of its data, because the zone is read after cancelJoin() to
 * set up the filter popup.
 */
#include "room/view/quickjoin/NotResumeCommand.h"

#include "framework/IQZModal.h"
#include "room/model/MyUserModel.h"
#include "room/model/SceneModel.h"
#include "room/view/quickjoin/QuickJoinSettingView.h"

namespace zelk {

void NotResumeCommand::execute() {
    const std::shared_ptr<const BaseJoinVO> pending = scene_->joinVO();
    scene_->cancelJoin();
    if (pending && me_->checkJoinZone(pending->zone))
        modal_->show(make<QuickJoinSettingView>(pending->zone), mediatorMap());
}

} // namespace zelk
