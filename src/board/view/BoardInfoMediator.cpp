/*
 * Writes the table's name once, on registration, then the stake and the kitty at each settings or
 * kitty signal.
 */
#include "board/view/BoardInfoMediator.h"

#include "framework/QZUtils.h"
#include "room/model/SceneModel.h"

namespace zelk {

void BoardInfoMediator::onRegister() {
    const QString room = scene_->zp().rooms.value(scene_->room());
    const QString table = u"Bàn %1"_s.arg(scene_->board() + 1);
    view()->txtBoardName->setText(room.isEmpty() ? table : QString(room + u" - "_s + table));
    on<SyncBoardConfigSignal>(&BoardInfoMediator::onSyncBoardConfig);
    // The amount in the signal is not taken: the handler reads the kitty from the board again, so
    // both signals share one path.
    on<KittyChangedSignal>(&BoardInfoMediator::onSyncBoardConfig);
}

void BoardInfoMediator::onSyncBoardConfig() {
    view()->txtStake->setText(QZUtils::coin2Txt(board_->stake()));
    if (!board_->isNuoiGa)
        view()->updateGa(false);
    else
        view()->updateGa(true, board_->isScoreHisMode() ? board_->getScoreVO().value_or(ScoreVO()).gaScore()
                                                        : board_->gaNuoi());
}

} // namespace zelk
