/*
 * Fills the popup of people who asked to play, and sends an acceptance when a row changes. It
 * queries the server for the lists on registering, then keeps its own copy current from request,
 * accept and exit events. The rows live in a vector beside that copy, and a handler that changes
 * them calls layOut to bring the pane into line.
 */
#include "board/view/popups/XinChoiMediator.h"

#include "board/model/BoardModel.h"
#include "board/model/QZPlayer.h"
#include "framework/ImgResource.h"
#include "framework/QZExtCmd.h"
#include "framework/QZExtEvent.h"
#include "platform/gameserver/ServerEvent.h"
#include "room/model/DisplayName.h"
#include "room/services/IConnectionService.h"
#include "room/signals/SceneSignals.h"

namespace zelk {

void XinChoiMediator::onRegister() {
    addToSignal(sceneChangedSignal_, [this] { close(); });
    addContextListener(ServerEvent::USER_EXIT_ROOM, &XinChoiMediator::onUserExit, {.priority = -11});
    addContextListener(QZExtEvent::AcceptPlay, &XinChoiMediator::onAccepted);
    addContextListener(QZExtEvent::RequestPlay, &XinChoiMediator::onRequest);
    addContextListener(QZExtEvent::UserInBoard, &XinChoiMediator::onUserList);
    // Sent after the listeners are in place, so that the reply finds its handler.
    connection_->sendExtRequest(QZExtCmd::UserInBoard);
}

void XinChoiMediator::onUserList(const QZExtEvent& event) {
    const auto* lists = dynamic_cast<const UserListInBoardVO*>(event.vo.get());
    vo_ = lists ? *lists : UserListInBoardVO();
    // Walks the room's users instead of the ids, since a row needs the name and coins of a User. A
    // listed id whose user isn't in the room gets no row.
    if (board_->game)
        for (const Ref<User>& user : board_->game->userList())
            if (vo_->reqUserList.contains(user->name.toInt()))
                addRow(*user);
    layOut();
}

void XinChoiMediator::onRequest(const ReqOrAcceptPlayVO& request) {
    if (vo_)
        vo_->addReqUser(request.uid);
    // A row may be added before the lists arrive; addRow then skips that uid when onUserList meets
    // it.
    if (const User* user = board_->game ? board_->game->userByName(QString::number(request.uid)) : nullptr)
        addRow(*user);
    layOut();
}

void XinChoiMediator::onAccepted(const ReqOrAcceptPlayVO& accepted) {
    if (!vo_)
        return;
    vo_->addAcceptUser(accepted.uid);
    // An accepted row is only marked here. It stays in the list until its user leaves the room.
    for (const auto& [uid, row] : userViews_)
        if (vo_->acceptedUserList.contains(uid))
            row->setSelected(true);
    layOut();
}

void XinChoiMediator::onUserExit(const ServerEvent& event) {
    if (!event.user || event.room != board_->game)
        return;
    const int uid = event.user->name.toInt();
    // Erasing the entry is enough: the grid takes off any child that it isn't given.
    std::erase_if(userViews_, [uid](const auto& entry) { return entry.first == uid; });
    layOut();
    if (vo_)
        vo_->removeUser(*event.user);
}

void XinChoiMediator::addRow(const User& user) {
    const int uid = user.name.toInt();
    if (std::ranges::any_of(userViews_, [uid](const auto& entry) { return entry.first == uid; }))
        return;
    const Ref<PlayerInfoView> row = makePlayerRow(uid, displayName(user), coinOf(user), ImgResource::Invite_Up,
                                                  ImgResource::Invite_Done, ImgResource::Invite_Dis);
    // Captures a raw pointer, because a Ref held by the row's own listener would be a cycle that
    // keeps the row alive.
    row->addEventListener(Event::CHANGE, this, [this, row = row.get()] { accept(row); });
    userViews_.emplace_back(uid, row);
}

void XinChoiMediator::accept(PlayerInfoView* row) {
    connection_->sendExtRequest(QZExtCmd::AcceptPlay, ReqOrAcceptPlayVO(row->ID));
}

void XinChoiMediator::layOut() {
    grid_.layOut(view()->sp, userViews_);
}

} // namespace zelk
