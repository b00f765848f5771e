/*
 * Carries a pending join from request to completion. `ApplyJoinCommand` reads the join from the
 * scene model and picks the request by its type; the outcome arrives later as an event for one of
 * the other commands. Those ask the scene whether a join is still pending, since the same events
 * also come when the player is moved without having asked. An error cancels the join and shows the
 * server's message.
 */
#include "room/controller/JoinCommands.h"

#include "components/Dialog.h"
#include "framework/QZExtCmd.h"
#include "platform/gameserver/ServerEvent.h"
#include "room/model/SceneModel.h"
#include "room/model/vo/BoardID.h"
#include "room/services/IConnectionService.h"

namespace zelk {

void ApplyJoinCommand::execute() {
    const auto join = scene_->joinVO();
    if (!join)
        return;
    switch (join->tpe) {
    // The cast is unchecked, so `NORMAL_JOIN` must be set on nothing but a `NormalJoinVO`.
    case BaseJoinVO::NORMAL_JOIN: goTo(static_cast<const NormalJoinVO&>(*join)); break;
    case BaseJoinVO::CHECK_JOIN: connection_->sendExtRequest(QZExtCmd::CheckResume, *join); break;
    case BaseJoinVO::QUICK_JOIN: connection_->sendExtRequest(QZExtCmd::QuickJoin, *join); break;
    case BaseJoinVO::TOUR_JOIN: connection_->sendExtRequest(QZExtCmd::TourJoin, *join); break;
    case BaseJoinVO::QUICK_PLAY: connection_->sendExtRequest(QZExtCmd::QuickPlay, *join); break;
    }
}

void ApplyJoinCommand::goTo(const NormalJoinVO& place) {
    // With a room to leave, the scene changes only when `UserExitedRoomCommand` hears of the exit.
    // With none, no exit event would follow, so the change is applied at once.
    if (place.isInEntrance() && connection_->lastJoinedRoom())
        connection_->leaveCurRoom();
    else if (place.isInEntrance())
        scene_->applyChangeScene();
    else if (place.isInRoom())
        connection_->joinRoom(place.zone, place.room);
    else
        connection_->sendExtRequest(QZExtCmd::Join, place);
}

void RoomJoinedCommand::execute(const ServerEvent& event) {
    const Room& room = *event.room;
    // A room that is not a game is a lobby room: its group is subscribed to receive its tables,
    // and the scene can change straight away.
    if (!room.isGame) {
        connection_->subscribeRoomGroup(room.groupId);
        scene_->applyChangeScene();
    } else if (const auto table = BoardID::fromBoardName(room.name); table && scene_->isJoining()) {
        scene_->applyJoin(table->z, table->r, table->b);
    }
}

void UserExitedRoomCommand::execute(const ServerEvent& event) {
    if (!event.user->isMe)
        return;
    if (!event.room->isGame)
        connection_->unsubscribeRoomGroup(event.room->groupId);
    // With a pending join the exit was a step on the way. Without one, -1 for zone, room and table
    // stands for the entrance, and is applied only if no other room is still joined.
    if (scene_->isJoining())
        scene_->applyChangeScene();
    else if (!connection_->lastJoinedRoom())
        scene_->applyJoin(-1, -1, -1);
}

void JoinErrorCommand::execute(const ServerEvent& event) {
    scene_->cancelJoin();
    dialog_->show(event.message, u"LỖI"_s);
}

} // namespace zelk
