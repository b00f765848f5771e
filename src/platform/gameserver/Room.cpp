/*
 * Keeps a room's member list and derives its two counts from it; adding and removing both end in a
 * recount.
 */
#include "platform/gameserver/Room.h"

#include <algorithm>

namespace zelk {

bool User::isJoinedInRoom(const Room* room) const {
    return room && room->userByName(name);
}

std::vector<Ref<User>> Room::playerList() const {
    std::vector<Ref<User>> players;
    std::ranges::copy_if(users_, std::back_inserter(players), [](const User* user) { return user->isPlayer(); });
    return players;
}

User* Room::userByName(const QString& userName) const {
    const auto found = std::ranges::find_if(users_, [&](const User* user) { return user->name == userName; });
    return found == users_.end() ? nullptr : found->get();
}

void Room::addUser(User* user) {
    // Names are unique in a room: a second user of the same name is ignored, even if it is another
    // object.
    if (!userByName(user->name))
        users_.emplace_back(user);
    recount();
}

void Room::removeUser(const User* user) {
    std::erase_if(users_, [user](const User* member) { return member == user; });
    recount();
}

void Room::recount() {
    // Two players and one spectator give the counts 2 and 1 in a game room, but 3 and 0 in a
    // lobby.
    userCount = int(isGame ? playerList().size() : users_.size());
    spectatorCount = int(users_.size()) - userCount;
}

} // namespace zelk
