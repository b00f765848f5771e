/*
 * Passes room events on to the table list, which finds the entry by the room's name. A full list
 * also ends the wait under the overlay.
 */
#include "room/controller/RoomCommands.h"

#include "framework/QZUtils.h"
#include "platform/gameserver/ServerEvent.h"
#include "room/components/LoadingProgress.h"
#include "room/model/BoardInfosModel.h"
#include "room/model/SceneModel.h"

namespace zelk {

void RoomGroupSubscribedCommand::execute(const ServerEvent& event) {
    boardInfos_->updateBoardInfos(event.rooms);
    loadingProgress_->hide();
}

void RoomVarsUpdatedCommand::execute(const ServerEvent& event) {
    // Tournament rooms are told by the first character of their name and are kept out of the list.
    if (!QZUtils::isTour(event.room->name.left(1)))
        boardInfos_->updateBoardInfo(*event.room);
}

void UserCountChangedCommand::execute(const ServerEvent& event) {
    // Counts matter only while the lobby room is on screen; a later subscription brings the whole
    // list anew.
    if (scene_->inRoom())
        boardInfos_->updateBoardInfo(*event.room);
}

void RoomRemovedCommand::execute(const ServerEvent& event) {
    if (scene_->inRoom())
        boardInfos_->resetBoardInfo(*event.room);
}

} // namespace zelk
