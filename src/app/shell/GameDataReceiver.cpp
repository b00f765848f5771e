/*
 * Copies game data and room counts from server events into the models, then announces the zone to
 * show.
 */
#include "app/shell/GameDataReceiver.h"

#include "components/Dialog.h"
#include "framework/Consts.h"
#include "framework/QZExtEvent.h"
#include "framework/QZMsg.h"
#include "room/model/LdrModel.h"
#include "room/model/MyUserModel.h"
#include "room/model/UserCountsModel.h"
#include "room/model/vo/InitGameVO.h"
#include "room/model/vo/LobbyVO.h"

namespace zelk {

GameDataReceiver::GameDataReceiver() {
    addContextListener(QZExtEvent::InitGame, &GameDataReceiver::onGameData);
    addContextListener(QZExtEvent::UserCount, [this](const UserCountVO& vo) { userCounts_->updateAll(vo.counts); });
}

void GameDataReceiver::onGameData(const InitGameVO& data) {
    // Stored first, because the debt check below reads the model and not the message.
    me_->setGameVO(data.gVO);
    if (me_->gVO.isDebtExpired())
        dialog_->show(QZMsg::DebtWarning);
    // True for a player with too few games: 3 played of a minimum of 10 sets it. TopButtons
    // handles the same event at a lower priority and relies on this being done.
    ldrModel_->isShowHideForReview = ldrModel_->totalPlay < ldrModel_->minPlay;
    zoneChangedSignal_->dispatch(Consts::zoneShow());
}

} // namespace zelk
