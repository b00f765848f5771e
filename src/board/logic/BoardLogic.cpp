/*
 * Builds and changes the board's player list and announces each change by signals. A rebuild
 * empties the list one player at a time, merges the users in the room with those the server keeps
 * in a running game, sorts them and announces them all. Adding or removing one player goes through
 * the same helpers. These refresh the local player's index before any signal goes out, since
 * listeners may read it.
 */
#include "board/logic/BoardLogic.h"

#include "framework/Consts.h"
#include "platform/injection/Context.h"
#include "room/services/IConnectionService.h"

namespace zelk {
namespace {

/// From [uid, player id, name, coins, experience, IP address]; null when the entry is not that.
Ref<User> toSFSUser(const DataValue& value) {
    // A value that isn't an array becomes an empty one, which the size check below turns away.
    const DataArray entry = value.get<DataArray>().value_or(DataArray());
    const auto uid = entry.get<int>(0);
    const auto playerId = entry.get<int>(1);
    if (entry.size() < 6 || !uid || !playerId)
        return nullptr;
    return make<User>(QString::number(*uid), *playerId,
                      DataObject{{Consts::VAR_UNAME, entry.value(2)},
                                 {Consts::VAR_COIN, entry.value(3)},
                                 {Consts::VAR_EXP, entry.value(4)},
                                 {Consts::VAR_IP, entry.value(5)}});
}

} // namespace

std::vector<Ref<User>> BoardLogic::keptPlayers() const {
    std::vector<Ref<User>> users;
    if (!board_->game)
        return users;
    const User* me = connection_->mySelf();
    // My own entry is left out, matched by player id; a missing variable gives an empty list.
    for (const DataValue& entry : board_->game->variables.get<DataArray>(Consts::VAR_NAME_DIS).value_or(DataArray()))
        if (const Ref<User> user = toSFSUser(entry); user && !(me && user->playerId == me->playerId))
            users.push_back(user);
    return users;
}

void BoardLogic::updatePlayers() {
    removeAll();
    if (!board_->game)
        return;

    const std::vector<Ref<User>> present = board_->game->playerList();
    // Users are matched by name. With A and B in the room and B and C kept by the server, only C
    // is added, and the same test later creates C as away.
    const auto isAway = [&](const User* user) { return std::ranges::count(present, user->name, &User::name) == 0; };
    std::vector<Ref<User>> users = present;
    if (board_->isPlaying())
        std::ranges::copy_if(keptPlayers(), std::back_inserter(users), isAway);
    // Users with equal ids keep their order, those in the room before the kept ones. When there
    // are more than MAX_PLAYERS, the highest ids are left out.
    std::ranges::stable_sort(users, {}, &User::playerId);

    for (User* user : users)
        if (board_->sitCount() < BoardModel::MAX_PLAYERS)
            board_->players.push_back(context_->injector()->instantiate<QZPlayer>(user, isAway(user)));
    announceFrom(0);
}

void BoardLogic::addPlayer(User* user) {
    // A user already listed is ignored, so a repeated event doesn't seat anybody twice.
    if (board_->getPlayerIdx(user) != -1 || board_->sitCount() == BoardModel::MAX_PLAYERS)
        return;
    board_->players.push_back(context_->injector()->instantiate<QZPlayer>(user));
    announceFrom(board_->sitCount() - 1);
}

void BoardLogic::removePlayer(const User* user) {
    if (const int index = board_->getPlayerIdx(user); index != -1)
        removeAt(index);
}

void BoardLogic::removeAt(int index) {
    board_->players.erase(board_->players.begin() + index);
    board_->updateMyIdx();
    // The index is the one the player had; the list is already shorter, and later players have
    // moved down by one.
    playerLeavedSignal_->dispatch(index);
    board_->updateSeatsAndSignal();
}

// I go last, so that the others are seen from my seat for as long as they are there.
void BoardLogic::removeAll() {
    while (!board_->players.empty())
        removeAt(board_->myIdx == 0 && board_->sitCount() > 1 ? 1 : 0);
}

void BoardLogic::announceFrom(int firstNewIndex) {
    board_->updateMyIdx();
    // Seats are worked out before the joins are announced, so each new player has one by then. The
    // moves are kept and announced after the joins.
    const std::vector<int> moved = board_->updateSeats();
    for (int index = firstNewIndex; index < board_->sitCount(); ++index)
        playerJoinedSignal_->dispatch(index);
    for (const int index : moved)
        seatChangedSignal_->dispatch(index);
}

} // namespace zelk
