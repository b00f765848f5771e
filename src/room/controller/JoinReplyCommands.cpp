/*
 * Answers the replies that name a table, or fail to name one. A join that the reply has overtaken
 * is cancelled, and where the player may go to the named table, the dialog is given a callback
 * that starts a new join. The table is optional in each such reply, so it is checked before use.
 */
#include "room/controller/JoinReplyCommands.h"

#include "components/Dialog.h"
#include "framework/QZMsg.h"
#include "room/model/SceneModel.h"
#include "room/model/vo/BoardID.h"
#include "room/services/MultiLoginPreventor.h"

namespace zelk {
namespace {

Callback<bool> joinIfAccepted(Scope* owner, SceneModel* scene, const BoardID& table) {
    // The table is captured by value, because the reply it came from may be gone when the player
    // answers. A refusal does nothing.
    const auto onAnswer = [scene, table](bool accepted) {
        if (accepted)
            scene->joinBoardOnInvited(table.z, table.r, table.b);
    };
    return {owner, onAnswer};
}

} // namespace

void QuickJoinErrorCommand::execute() {
    dialog_->show(QZMsg::CANTQUICKJOIN);
    scene_->cancelJoin();
}

void NeedResumeCommand::execute(const BoardIDVO& vo) {
    // Cancelled even if the reply names no table, in which case no way back is offered. It also
    // comes before the dialog, so that accepting starts from a scene without a pending join.
    scene_->cancelJoin();
    if (vo.bid) {
        dialog_->show(QZMsg::join(QZMsg::NEED_RESUME, vo.bid->boardName()), u"Thông Báo"_s, {u"Có"_s, u"Không"_s},
                      joinIfAccepted(this, scene_, *vo.bid));
    }
}

void KickedCmd::execute(const BoardIDVO& vo) {
    dialog_->show(QZMsg::KICKED);
    if (vo.bid)
        MultiLoginPreventor::preventJoinBoardOnKicked(*vo.bid);
}

void FindBoardCmd::execute(const BoardIDVO& vo) {
    // Without a table the moderator is told that the player sits in no game, and there is nothing
    // to confirm.
    if (!vo.bid) {
        dialog_->show(u"Người chơi đang không tham gia thi cử"_s);
        return;
    }
    dialog_->show(QZMsg::join(QZMsg::BOARDJOINCONFIRM, vo.bid->boardName(), vo.bid->boardId()), u"Thông Báo"_s,
                  {u"Vào bàn"_s, u"Đóng"_s}, joinIfAccepted(this, scene_, *vo.bid));
}

} // namespace zelk
