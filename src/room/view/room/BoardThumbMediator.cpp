/*
 * Decides how a tapped thumbnail leads to a table: refusal after a recent kick, password popup or
 * direct join, tested in that order.
 */
#include "room/view/room/BoardThumbMediator.h"

#include "components/Dialog.h"
#include "framework/QZUtils.h"
#include "room/model/BoardInfosModel.h"
#include "room/model/MyUserModel.h"
#include "room/model/SceneModel.h"
#include "room/services/MultiLoginPreventor.h"
#include "room/view/room/AskPassView.h"

namespace zelk {

void BoardThumbMediator::join() {
    const int boardNo = view()->boardNo();
    // A null info counts as an unlocked table, so the join goes out without a password.
    const BoardInfoVO* info = boardInfos_->getInfo(boardNo);
    // This test comes first, so it also holds for those whom isMod() lets past a lock.
    if (MultiLoginPreventor::isJustKickedFromBoard({scene_->zone(), scene_->room(), boardNo}))
        dialog_->show(u"Bạn mới bị Đá khỏi bàn này. Phải 2 phút sau mới vào lại được!"_s);
    else if (info && info->isLocked && !QZUtils::isMod(me_->uid))
        modal_->show(make<AskPassView>(boardNo), mediatorMap());
    else
        scene_->joinBoard(boardNo);
}

} // namespace zelk
