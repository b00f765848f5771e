/*
 * Merges server updates into the player model: a value that is absent from an update keeps what
 * the model already holds.
 */
#include "room/controller/PlayerCommands.h"

#include "components/Dialog.h"
#include "framework/Consts.h"
#include "platform/gameserver/ServerEvent.h"
#include "room/model/MyUserModel.h"
#include "room/model/vo/InitGameVO.h"

namespace zelk {

void UserVarsUpdatedCommand::execute(const ServerEvent& event) {
    // Variables of other users arrive through the same event and must not overwrite the player's
    // own.
    if (!event.user->isMe)
        return;
    const DataObject& vars = event.user->variables;
    // With 500 coins and 40 experience in the model, variables that hold only 700 coins give 700
    // and 40.
    me_->updateGameData(vars.value(Consts::VAR_COIN).wholeNumber().value_or(me_->gVO.coin),
                        vars.get<int>(Consts::VAR_EXP).value_or(me_->gVO.exp));
    me_->ip = vars.value(Consts::VAR_IP).wholeNumber().value_or(me_->ip);
}

void RefreshCoinCmd::execute(const RefreshCoinVO& vo) {
    me_->gVO.vipScore = vo.vip.value_or(me_->gVO.vipScore);
    if (vo.msg)
        dialog_->show(*vo.msg);
}

} // namespace zelk
