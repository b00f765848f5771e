/*
 * Tracks the player's place and runs the pending move through its stages. The public join methods
 * build a request object and end in `request`, which stores it and signals that the connection be
 * checked. The move finishes through `applyJoin`, which changes the place, announces it and clears
 * the pending state.
 */
#include "room/model/SceneModel.h"

#include "framework/Consts.h"
#include "room/components/LoadingProgress.h"

namespace zelk {

ZoneSpecs SceneModel::zp() const {
    return Consts::zone(zone());
}

bool SceneModel::inTour() const {
    return zone() >= Consts::NORMAL_ZONES_COUNT;
}

void SceneModel::goEntrance() {
    goTo(NormalJoinVO());
}

void SceneModel::joinRoom(int zone, int room) {
    goTo(NormalJoinVO(zone, room));
}

void SceneModel::joinBoard(int board, const QString& password) {
    // This skips the comparison in `goTo`, so a request goes out even for the table where the
    // player already sits.
    request(std::make_shared<NormalJoinVO>(zone(), room(), board, password));
}

void SceneModel::joinBoardOnInvited(int zone, int room, int board) {
    goTo(NormalJoinVO(zone, room, board, {}, true));
}

void SceneModel::quickJoin(const QuickJoinVO& vo) {
    request(std::make_shared<QuickJoinVO>(vo));
}

void SceneModel::joinTour(const TourJoinVO& vo) {
    request(std::make_shared<TourJoinVO>(vo));
}

void SceneModel::checkJoin(const CheckJoinVO& vo) {
    request(std::make_shared<CheckJoinVO>(vo));
}

void SceneModel::quickPlay(const QuickPlayVO& vo) {
    request(std::make_shared<QuickPlayVO>(vo));
}

void SceneModel::goTo(const NormalJoinVO& place) {
    // Only zone, room and board are compared, not the password or invitation. Asking for the
    // present place does nothing, and leaves a pending move alone.
    if (!place.equals(currentVO_))
        request(std::make_shared<NormalJoinVO>(place));
}

void SceneModel::request(std::shared_ptr<const BaseJoinVO> join) {
    if (isJoining()) {
        cancelJoin();
        return;
    }
    if (join->tpe != BaseJoinVO::TOUR_JOIN)
        loadingProgress_->show();
    // The move is stored before the signal, so that listeners can fetch it through `joinVO`.
    joinVO_ = std::move(join);
    checkConnToJoinSignal_->dispatch();
}

void SceneModel::cancelJoin() {
    joinVO_.reset();
    loadingProgress_->hide();
    cancelJoinTourSignal_->dispatch();
}

void SceneModel::applyJoin(int zone, int room, int board) {
    // Listeners see the new place as current and receive the old one as the argument. The pending
    // move is cleared only after they return, so a request made by a listener during a join would
    // cancel that join instead of starting another.
    const NormalJoinVO previous = std::exchange(currentVO_, NormalJoinVO(zone, room, board));
    sceneChangedSignal_->dispatch(previous);
    cancelJoin();
}

void SceneModel::applyChangeScene() {
    // The cast gives null both when nothing is pending and when the move is of another kind, such
    // as a quick join, which names no table.
    if (const auto place = std::dynamic_pointer_cast<const NormalJoinVO>(joinVO_))
        applyJoin(place->zone, place->room, place->board);
}

} // namespace zelk
