/*
 * Keeps a list of waiting users with an invite button each. subscribe() asks the server for them,
 * onList() takes the answer and onNotice() the later arrivals and departures; both finish with
 * layOut(). A board status change either closes the popup or asks again, and a scene change closes
 * it.
 */
#include "board/view/popups/InviteMediator.h"

#include "board/model/BoardModel.h"
#include "board/signals/TableSignals.h"
#include "framework/Consts.h"
#include "framework/ImgResource.h"
#include "framework/QZExtCmd.h"
#include "framework/QZExtEvent.h"
#include "framework/QZUtils.h"
#include "room/model/vo/InviteVO.h"
#include "room/model/vo/WaitingUsersVO.h"
#include "room/services/IConnectionService.h"
#include "room/signals/SceneSignals.h"

namespace zelk {

void InviteMediator::onRegister() {
    addToSignal(sceneChangedSignal_, [this] { close(); });
    addToSignal(boardStatusChangedSignal_, [this] {
        if (board_->status != BoardStatus::WAITING)
            close();
        else
            subscribe();
    });
    subscribe();
}

void InviteMediator::onRemove() {
    // Whether or not the list was asked for, the server is told that this player no longer wants it.
    connection_->sendExtRequest(QZExtCmd::Unsubscribe);
    TablePopupMediator::onRemove();
}

void InviteMediator::subscribe() {
    // Asks only while a seat is free, no game is running and this player is seated.
    if (board_->sitCount() >= BoardModel::MAX_PLAYERS || board_->isPlaying() || !board_->isPlayer())
        return;
    // The listeners are added once, ahead of the first request, while the request is repeated on
    // each call. Without the flag a second call would register both handlers again.
    if (!std::exchange(isSubscribed_, true)) {
        addContextListener(QZExtEvent::Subscribe, &InviteMediator::onList);
        addContextListener(QZExtEvent::JoinLeave, &InviteMediator::onNotice);
    }
    connection_->sendExtRequest(QZExtCmd::Subscribe);
}

void InviteMediator::onList(const WaitingUsersVO& list) {
    // Adds to the rows already shown instead of replacing them; addUser() skips ids that are
    // listed.
    for (const WaitingUserVO& user : list.users)
        addUser(user);
    layOut();
}

void InviteMediator::onNotice(const WaitingUserVO& user) {
    if (user.hasLeft())
        std::erase_if(userViews_, [&](const auto& entry) { return entry.first == user.id; });
    else
        addUser(user);
    layOut();
}

void InviteMediator::addUser(const WaitingUserVO& user) {
    const bool isListed = std::ranges::any_of(userViews_, [&](const auto& entry) { return entry.first == user.id; });
    // Leaves out users who cannot cover the stake. If COIN_STAKE were 4 and the stake 100, a user
    // with 399 coins would be skipped and one with 400 listed.
    if (isListed || QZUtils::isMod(user.id) || user.coin / Consts::COIN_STAKE < board_->stake())
        return;
    const Ref<PlayerInfoView> row = makePlayerRow(user.id, user.name, user.coin, ImgResource::Invite_Up,
                                                  ImgResource::Invite_Done, ImgResource::Invite_Dis);
    // The id is captured by value, because the user reference need not be valid when the event
    // fires.
    row->addEventListener(Event::CHANGE, this, [this, uid = user.id] { invite(uid); });
    userViews_.emplace_back(user.id, row);
}

void InviteMediator::invite(int uid) {
    connection_->sendExtRequest(QZExtCmd::Invite, InviteVO({uid}));
}

void InviteMediator::layOut() {
    grid_.layOut(view()->sp, userViews_);
}

} // namespace zelk
