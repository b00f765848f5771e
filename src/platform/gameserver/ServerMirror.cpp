/*
 * Replays the server's messages on a local copy of its users and rooms, and returns the event that
 * a message makes, if it makes one. apply picks the handler; a message about one room goes on to
 * onRoomMessage and, when it concerns the users of a joined room, to onUserMessage. learnUser and
 * learnRoom reuse the objects already known, so a user met in several rooms is one object. A
 * BadMessage may leave the mirror half updated, so the caller must not go on using it.
 */
#include "platform/gameserver/ServerMirror.h"

namespace zelk {
namespace {

using namespace MessageKey;

ServerEvent about(ServerEvent::Type type, Room* room, User* user = nullptr) {
    ServerEvent event(type);
    event.room = room;
    event.user = user;
    return event;
}

ServerEvent withText(ServerEvent event, const DataObject& body) {
    event.message = body.require<QString>(TEXT);
    return event;
}

ServerEvent notice(ServerEvent::Type type, const DataObject& body) {
    return withText(ServerEvent(type), body);
}

ServerEvent extensionResponse(const DataObject& body) {
    ServerEvent event(ServerEvent::EXTENSION_RESPONSE);
    event.command = body.require<QString>(COMMAND);
    event.params = body.require<DataObject>(PARAMS);
    return event;
}

/// Applies the changes of `body` to `variables` and names them in the event.
ServerEvent withChanges(ServerEvent event, DataObject& variables, const DataObject& body) {
    // A null value deletes. With a = 1 and b = 2 set, the changes a = null and c = 3 leave b = 2
    // and c = 3, and `changedVars` names a and c.
    const auto changes = body.require<DataObject>(VARIABLES);
    for (const auto& [name, value] : changes.entries()) {
        if (value.isNull())
            variables.remove(name);
        else
            variables.put(name, value);
    }
    event.changedVars = changes.keys();
    return event;
}

int readCount(const DataObject& body, const QString& key) {
    constexpr int MAX_COUNT = 1'000'000;
    const int count = body.require<int>(key);
    // Both bounds are allowed: 0 and 1,000,000 pass, while -1 and 1,000,001 throw and so end the
    // session.
    if (count < 0 || count > MAX_COUNT)
        throw BadMessage(u"Impossible count of users"_s);
    return count;
}

void readCounts(Room& room, const DataObject& body) {
    room.userCount = readCount(body, USER_COUNT);
    room.spectatorCount = readCount(body, SPECTATOR_COUNT);
}

int readSeat(const DataObject& body) {
    // Values below NO_SEAT become NO_SEAT, so the rest of the code meets a single value for having
    // no seat.
    return std::max(body.require<int>(SEAT), User::NO_SEAT);
}

} // namespace

std::optional<ServerEvent> ServerMirror::apply(const Message& message) {
    const DataObject& body = message.body;
    switch (message.type) {
    case MessageType::LoggedIn: return onLoggedIn(body);
    case MessageType::LoginRefused: return notice(ServerEvent::LOGIN_ERROR, body);
    case MessageType::RoomJoined: return onRoomJoined(body);
    case MessageType::JoinRefused: return notice(ServerEvent::ROOM_JOIN_ERROR, body);
    case MessageType::Subscribed: return onSubscribed(body);
    case MessageType::SubscribeRefused: return notice(ServerEvent::ROOM_GROUP_SUBSCRIBE_ERROR, body);
    case MessageType::RoomAdded: return about(ServerEvent::ROOM_ADD, learnRoom(body.require<DataObject>(ROOM)));
    case MessageType::UserVariables: return onUserVariables(body);
    case MessageType::ModeratorMessage: return notice(ServerEvent::MODERATOR_MESSAGE, body);
    case MessageType::AdminMessage: return notice(ServerEvent::ADMIN_MESSAGE, body);
    case MessageType::ExtensionResponse: return extensionResponse(body);
    // The group is erased first, or forgetUnwatchedRooms would still keep its rooms. Joined rooms
    // stay, and listeners get no event.
    case MessageType::Unsubscribed:
        groups_.erase(body.require<QString>(GROUP));
        forgetUnwatchedRooms();
        return std::nullopt;
    case MessageType::RoomRemoved:
    case MessageType::RoomVariables:
    case MessageType::RoomLock:
    case MessageType::UserCount:
    case MessageType::UserEntered:
    case MessageType::UserLeft:
    case MessageType::SeatChanged:
    case MessageType::PublicMessage: {
        // The Ref keeps the room alive while a handler erases it from rooms_.
        const Ref<Room> room = roomByName(body.require<QString>(ROOM));
        return room ? onRoomMessage(message.type, *room, body) : std::nullopt;
    }
    default: return std::nullopt;
    }
}

Room* ServerMirror::roomByName(const QString& name) const {
    const auto found = rooms_.find(name);
    return found == rooms_.end() ? nullptr : found->second.get();
}

ServerMirror::News ServerMirror::onLoggedIn(const DataObject& body) {
    const auto description = body.require<DataObject>(USER);
    *this = {};
    // The mirror is empty again at this point, without the rooms and groups of an earlier login.
    // The described seat isn't read, as no room is joined yet.
    me_ = make<User>(description.require<QString>(USER), User::NO_SEAT, description.require<DataObject>(VARIABLES));
    me_->isMe = true;
    ServerEvent event = about(ServerEvent::LOGIN, nullptr, me_);
    event.params = body.require<DataObject>(PARAMS);
    return event;
}

ServerMirror::News ServerMirror::onRoomJoined(const DataObject& body) {
    Room* room = learnRoom(body.require<DataObject>(ROOM));
    // The users are looked up before the old list is cleared. When a room is joined again, some
    // may be known through this room alone, and clearing first would replace them with new
    // objects.
    std::vector<Ref<User>> users;
    for (const DataValue& description : body.require<DataArray>(USERS))
        users.push_back(learnUser(description.require<DataObject>(USERS), *room));
    room->clearUsers();
    for (User* user : users)
        room->addUser(user);
    // Without the own user in the list, later messages about this room's users would be ignored.
    // The check also fails before a login, so me_ is set from here on.
    if (!isJoined(room))
        throw BadMessage(u"The own user is missing from a joined room"_s);
    // learnUser leaves seats alone in a lobby, so the one from an earlier game would otherwise
    // stay with the own user.
    if (!room->isGame)
        me_->playerId = User::NO_SEAT;
    lastJoined_ = room;
    return about(ServerEvent::ROOM_JOIN, room);
}

ServerMirror::News ServerMirror::onSubscribed(const DataObject& body) {
    ServerEvent event(ServerEvent::ROOM_GROUP_SUBSCRIBE);
    event.groupId = body.require<QString>(GROUP);
    // Taking the group out for a moment clears rooms that the new list may no longer hold. If it
    // had A, B and C with A joined, and the list names only B, then A stays, C is gone and B is
    // made anew.
    groups_.erase(event.groupId);
    forgetUnwatchedRooms();
    groups_.insert(event.groupId);
    for (const DataValue& description : body.require<DataArray>(ROOMS))
        event.rooms.emplace_back(learnRoom(description.require<DataObject>(ROOMS)));
    return event;
}

ServerMirror::News ServerMirror::onUserVariables(const DataObject& body) {
    User* user = userByName(body.require<QString>(USER));
    if (!user)
        return std::nullopt;
    return withChanges(about(ServerEvent::USER_VARIABLES_UPDATE, nullptr, user), user->variables, body);
}

ServerMirror::News ServerMirror::onRoomMessage(MessageType type, Room& room, const DataObject& body) {
    switch (type) {
    case MessageType::RoomRemoved:
        leave(room);
        rooms_.erase(room.name);
        return about(ServerEvent::ROOM_REMOVE, &room);
    case MessageType::RoomVariables:
        return withChanges(about(ServerEvent::ROOM_VARIABLES_UPDATE, &room), room.variables, body);
    case MessageType::RoomLock:
        room.isPasswordProtected = body.require<bool>(LOCKED);
        return about(ServerEvent::ROOM_PASSWORD_STATE_CHANGE, &room);
    case MessageType::UserCount: readCounts(room, body); return about(ServerEvent::USER_COUNT_CHANGE, &room);
    // User lists are kept only for joined rooms, so elsewhere these messages have nothing to
    // change.
    default: return isJoined(&room) ? onUserMessage(type, room, body) : std::nullopt;
    }
}

ServerMirror::News ServerMirror::onUserMessage(MessageType type, Room& room, const DataObject& body) {
    if (type == MessageType::UserEntered) {
        const Ref<User> user = learnUser(body.require<DataObject>(USER), room);
        room.addUser(user);
        return about(ServerEvent::USER_ENTER_ROOM, &room, user);
    }

    const auto name = body.require<QString>(USER);
    const Ref<User> user = room.userByName(name);
    // The sender may be unknown, for example after leaving. The text is still delivered, with a
    // user that has just the name and isn't added to the room.
    if (type == MessageType::PublicMessage)
        return withText(about(ServerEvent::PUBLIC_MESSAGE, &room, user ? user : make<User>(name)), body);
    if (!user)
        return std::nullopt;

    if (type == MessageType::SeatChanged) {
        user->playerId = readSeat(body);
        room.recount();
        return about(user->isPlayer() ? ServerEvent::SPECTATOR_TO_PLAYER : ServerEvent::PLAYER_TO_SPECTATOR, &room,
                     user);
    }

    // Only UserLeft comes this far. Removing takes the counts without the user; if it is the own
    // user, leave then clears the list but keeps those counts for a room whose group is still
    // subscribed.
    room.removeUser(user);
    if (user->isMe) {
        leave(room);
        forgetUnwatchedRooms();
    }
    return about(ServerEvent::USER_EXIT_ROOM, &room, user);
}

Ref<User> ServerMirror::learnUser(const DataObject& description, const Room& room) const {
    const auto name = description.require<QString>(USER);
    Ref<User> user = userByName(name);
    if (!user)
        user = make<User>(name);
    user->variables = description.require<DataObject>(VARIABLES);
    // Only game rooms have seats, so a lobby's description doesn't touch the seat stored for a
    // user.
    if (room.isGame)
        user->playerId = readSeat(description);
    return user;
}

Room* ServerMirror::learnRoom(const DataObject& description) {
    const auto name = description.require<QString>(ROOM);
    // Group and kind come from the first description. Later ones refresh the lock, the variables
    // and the counts, and leave the user list alone.
    if (!roomByName(name))
        rooms_[name] = make<Room>(name, description.require<QString>(GROUP), description.require<bool>(GAME));
    Room* room = roomByName(name);
    room->isPasswordProtected = description.require<bool>(LOCKED);
    room->variables = description.require<DataObject>(VARIABLES);
    readCounts(*room, description);
    return room;
}

User* ServerMirror::userByName(const QString& name) const {
    // The own user may be in no room, where the search below wouldn't find it.
    if (me_ && me_->name == name)
        return me_;
    for (const auto& [roomName, room] : rooms_)
        if (User* user = room->userByName(name))
            return user;
    return nullptr;
}

bool ServerMirror::isJoined(const Room* room) const {
    return me_ && me_->isJoinedInRoom(room);
}

void ServerMirror::leave(Room& room) {
    room.clearUsers();
    if (lastJoined_ == &room)
        lastJoined_ = nullptr;
}

void ServerMirror::forgetUnwatchedRooms() {
    // A room stays while it is joined or its group is subscribed, so callers must update the user
    // list or groups_ beforehand.
    std::erase_if(rooms_, [this](const auto& entry) {
        return !isJoined(entry.second) && !groups_.contains(entry.second->groupId);
    });
}

} // namespace zelk
