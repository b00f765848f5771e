/*
 * Lists the people at the table with a kick button each and keeps the buttons in line with the
 * rules for kicking. refresh() notes the previous players and asks the server for its user list;
 * the answer rebuilds the rows, and enter and exit events then change single ones. mayKick() says
 * whether this player may kick at all, canKick() whether a given person can be kicked, and both
 * are checked for the button and again on the click.
 */
#include "board/view/popups/KickMediator.h"

#include "board/model/BoardModel.h"
#include "framework/ImgResource.h"
#include "framework/QZExtCmd.h"
#include "framework/QZExtEvent.h"
#include "framework/QZUtils.h"
#include "platform/gameserver/ServerEvent.h"
#include "platform/input/InputEvents.h"
#include "room/model/DisplayName.h"
#include "room/services/IConnectionService.h"
#include "room/signals/SceneSignals.h"

namespace zelk {

void KickMediator::onRegister() {
    view()->addEventListener(KeyboardEvent::KEY_DOWN, this, [this](const KeyboardEvent& event) {
        if (event.key == Qt::Key_Escape)
            close();
    });
    // The popup belongs to the table: it must not stay over the lobby.
    addToSignal(sceneChangedSignal_, [this] { close(); });
    addContextListener(ServerEvent::USER_ENTER_ROOM, &KickMediator::onUserEnter, {.priority = -11});
    addContextListener(ServerEvent::USER_EXIT_ROOM, &KickMediator::onUserExit, {.priority = -11});
    addContextListener(QZExtEvent::Card_Shuffler, [this] { close(); });
    addContextListener(QZExtEvent::Sumup, &KickMediator::refresh);
    addContextListener(QZExtEvent::UserInBoard, &KickMediator::onUserList);
    refresh();
}

void KickMediator::refresh() {
    // Taken before the request, so the rows built from the answer are judged by the new list.
    prevPlayers_ = board_->getPrevPlayers();
    connection_->sendExtRequest(QZExtCmd::UserInBoard);
}

void KickMediator::onUserList(const QZExtEvent& event) {
    const auto* lists = dynamic_cast<const UserListInBoardVO*>(event.vo.get());
    // A missing or different record counts as empty lists. vo_ without a value thus means that no
    // answer has come yet.
    vo_ = lists ? *lists : UserListInBoardVO();
    userViews_.clear();
    // The rows come from the room's own user list; the server's answer affects their order in
    // layOut().
    if (board_->game)
        for (const Ref<User>& user : board_->game->userList())
            addUser(*user);
    layOut();
}

void KickMediator::onUserEnter(const ServerEvent& event) {
    if (!event.user || event.room != board_->game)
        return;
    addUser(*event.user);
    // Without previous players canKick() goes by the number seated, and needs more than 2. The
    // third arrival can therefore enable buttons on other rows too, and the drop back to 2 in
    // onUserExit() can disable them.
    if (board_->sitCount() == 3)
        updateEnabled();
    layOut();
}

void KickMediator::onUserExit(const ServerEvent& event) {
    if (!event.user || event.room != board_->game)
        return;
    // Rows are keyed by the user's address, so the entry has to go when the user does.
    userViews_.erase(event.user.get());
    layOut();
    if (board_->sitCount() == 2)
        updateEnabled();
    if (vo_)
        vo_->removeUser(*event.user);
    if (board_->game->userList().size() <= 1)
        close();
}

void KickMediator::addUser(const User& user) {
    if (QZUtils::isMod(user.name))
        return;
    const Ref<PlayerInfoView> row = makePlayerRow(user.name.toInt(), displayName(user), coinOf(user),
                                                  ImgResource::Kick_Up, ImgResource::Kick_Done, ImgResource::Kick_Dis);
    // Captures the name and looks the user up at the click; if he has left by then, kick()
    // receives null and does nothing.
    row->addEventListener(Event::CHANGE, this, [this, uid = user.name] { kick(board_->game->userByName(uid)); });
    row->setEnabled(mayKick() && canKick(user));
    userViews_[&user] = row;
}

bool KickMediator::hasKickRight(const User& user) const {
    // Seated players have the right if they are among the previous players, or if no such list
    // exists.
    return user.isPlayer() && (!prevPlayers_ || prevPlayers_->contains(user.name.toInt()));
}

bool KickMediator::canKick(const User& user) const {
    if (user.isMe)
        return false;
    // A seated player can be kicked only between games; spectators are not bound by this.
    if (user.isPlayer() && board_->status != BoardStatus::WAITING && board_->status != BoardStatus::SUMUP)
        return false;
    // Someone without the kick right can be kicked whatever the head count.
    if (!hasKickRight(user))
        return true;
    const qsizetype players = prevPlayers_ ? prevPlayers_->size() : board_->sitCount();
    // With two previous players neither can kick the other, but both can kick a newcomer who sat
    // down since. With three, each can kick another.
    return players > 2;
}

bool KickMediator::mayKick() const {
    // Null when this player is not seated, which rules out kicking.
    const QZPlayer* me = board_->myPlayer();
    return me && hasKickRight(*me->u);
}

void KickMediator::updateEnabled() {
    for (const auto& [user, row] : userViews_)
        row->setEnabled(mayKick() && canKick(*user));
}

void KickMediator::kick(const User* user) {
    // Checked again because status and players may have changed since the button was enabled.
    if (!user || !mayKick() || !canKick(*user))
        return;
    KickVO vote;
    vote.kickee = user->name;
    connection_->sendExtRequest(QZExtCmd::Kick, vote);
}

void KickMediator::layOut() {
    std::vector<PlayerInfoView*> rows;
    if (board_->game) {
        // Order of the rows: seated players by their place in board_->players, then accepted users
        // who are not seated, then the rest. People without a row, such as moderators, are passed
        // over.
        for (const QZPlayer* player : board_->players)
            if (const auto row = userViews_.find(player->u.get()); row != userViews_.end())
                rows.push_back(row->second);
        const IntList acceptedUids = vo_ ? vo_->acceptedUserList : IntList();
        for (const int uid : acceptedUids)
            if (const User* user = board_->game->userByName(QString::number(uid)); user && !user->isPlayer())
                if (const auto row = userViews_.find(user); row != userViews_.end())
                    rows.push_back(row->second);
        for (const Ref<User>& user : board_->game->userList())
            if (!user->isPlayer() && !acceptedUids.contains(user->name.toInt()))
                if (const auto row = userViews_.find(user.get()); row != userViews_.end())
                    rows.push_back(row->second);
    }
    grid_.layOut(view()->sp, rows);
}

} // namespace zelk
