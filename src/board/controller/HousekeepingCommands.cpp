/*
 * Answers pings, asks the local player to vote on a kick, and turns changed room variables into
 * signals. A kick vote spans two calls: execute keeps the vote and opens the dialog, and onAnswer
 * sends it if the player agrees and still may vote. The room variables are checked in groups, so
 * one event can raise several signals or none.
 */
#include "board/controller/HousekeepingCommands.h"

#include "components/Dialog.h"
#include "framework/Consts.h"
#include "framework/QZExtCmd.h"
#include "framework/QZMsg.h"
#include "room/model/DisplayName.h"
#include "room/services/IConnectionService.h"
#include "room/signals/ShellSignals.h"

namespace zelk {

void PingPongCommand::execute() {
    connection_->sendExtRequest(QZExtCmd::Pong);
}

void KickCommand::execute(const KickVO& vote) {
    // Kept before the check, because mayVote reads the kickee from vote_.
    vote_ = vote;
    if (!mayVote())
        return;
    const User* kicker = board_->game->userByName(vote.kicker);
    const User* kickee = board_->game->userByName(vote.kickee);
    if (!kicker || !kickee)
        return;
    dialog_->show(
        QZMsg::join(QZMsg::KICKCONFIRM, QZMsg::escape(displayName(*kicker)), QZMsg::escape(displayName(*kickee))),
        Dialog::DEFAULT_TITLE, {u"Đồng ý"_s, u"Không"_s}, {this, &KickCommand::onAnswer});
}

bool KickCommand::mayVote() const {
    const QZPlayer* me = board_->myPlayer();
    if (board_->status != BoardStatus::WAITING || !me || me->uid() == vote_.kickee)
        return false;
    // After a game, only those who played it have a say.
    const auto previous = board_->getPrevPlayers();
    // Three previous players with me among them are enough, two are not. Without a previous game,
    // at least three must be seated.
    return previous ? previous->size() > 2 && previous->contains(me->uid().toInt()) : board_->sitCount() > 2;
}

void KickCommand::onAnswer(bool agrees) {
    vote_.confirm = true;
    // The table can change while the dialog is open, for instance when a game starts, so the right
    // to vote is checked again. A refusal sends nothing.
    if (agrees && mayVote())
        connection_->sendExtRequest(QZExtCmd::Kick, vote_);
    release();
}

void BoardVarsUpdatedCommand::execute(const ServerEvent& event) {
    if (!event.room || !event.room->isGame || !connection_->isJoinedInRoom(event.room->name))
        return;
    const auto changed = [&](std::initializer_list<QString> names) {
        return std::ranges::any_of(names, [&](const QString& name) { return event.changedVars.contains(name); });
    };

    const bool scoresChanged = changed({Consts::VAR_SCORE, Consts::VAR_GAME_MODE});
    if (scoresChanged)
        scoreChangeSignal_->dispatch(board_->getScoreVO(), board_->isScoreHisMode());
    // updateKitty runs only when its variable is among the changed ones. A changed amount alone
    // returns false, so it doesn't bring up the message about new settings.
    const bool kittySwitched = changed({Consts::VAR_GA_NUOI}) && updateKitty();
    if (scoresChanged || kittySwitched ||
        changed({Consts::VAR_STAKE, Consts::VAR_TIME, Consts::VAR_TAI_GUI, Consts::VAR_ARRANGE_CARD})) {
        syncBoardConfigSignal_->dispatch();
        showTimeOutMsgSignal_->dispatch(u"Cài đặt bàn chơi đã được thay đổi. Chọn nút Cài Đặt để xem chi tiết."_s);
    }
    if (changed({Consts::VAR_GAME_NO}))
        gameNoChangedSignal_->dispatch();
}

bool BoardVarsUpdatedCommand::updateKitty() {
    // The old state has to be read before updateNuoiGa refreshes it. On before and after means
    // that only the amount can differ, which has its own signal; a switch is reported through the
    // return value.
    const bool wasOn = board_->isNuoiGa;
    board_->updateNuoiGa();
    if (wasOn && board_->isNuoiGa)
        kittyChangedSignal_->dispatch(board_->gaNuoi());
    return wasOn != board_->isNuoiGa;
}

} // namespace zelk
