/*
 * Brings the player list and the board status into line with users who enter, leave or change
 * between playing and watching. Entering and leaving share a filter that skips the local user and
 * rooms that aren't games, and both then branch on whether a game is running.
 */
#include "board/controller/SeatCommands.h"

#include "components/Dialog.h"
#include "framework/QZMsg.h"
#include "room/model/SceneModel.h"

namespace zelk {
namespace {

bool isAnotherUserAtTable(const ServerEvent& event) {
    return event.room && event.room->isGame && event.user && !event.user->isMe;
}

} // namespace

void UserEnteredBoardCommand::execute(const ServerEvent& event) {
    if (!isAnotherUserAtTable(event) || !event.user->isPlayer())
        return;
    if (!board_->isPlaying()) {
        boardLogic_->addPlayer(event.user);
    } else if (const int index = board_->getPlayerIdx(event.user); index != -1) {
        // It is the new user whose coins the server keeps up to date.
        board_->players[index]->u = event.user;
        // Takes back the mark set on leaving. Somebody who enters during a game without being in
        // the list is not added.
        board_->players[index]->setDis(false);
    }
}

void UserExitedBoardCommand::execute(const ServerEvent& event) {
    if (!isAnotherUserAtTable(event))
        return;
    if (!board_->isPlaying()) {
        // The status is put back to WAITING before the player is removed, and the signal goes out
        // only if it was something else, such as SUMUP.
        if (std::exchange(board_->status, BoardStatus::WAITING) != BoardStatus::WAITING)
            boardStatusChangedSignal_->dispatch();
        boardLogic_->removePlayer(event.user);
    } else if (const int index = board_->getPlayerIdx(event.user); index != -1) {
        board_->players[index]->setDis(true);
    }
}

void SpectatorToPlayerCommand::execute(const ServerEvent& event) {
    if (!event.user)
        return;
    // Set for any user who sits down, and before addPlayer, whose signals then find the table
    // waiting.
    board_->status = BoardStatus::WAITING;
    boardLogic_->addPlayer(event.user);
}

void PlayerToSpectatorCommand::execute(const ServerEvent& event) {
    if (!event.user || !event.user->isMe)
        return;
    scene_->goEntrance();
    dialog_->show(QZMsg::join(QZMsg::LEAVENOTENAUGHCOIN, u"Bảo"_s));
}

} // namespace zelk
