/*
 * Builds the messages a server sends, each from the present state of its User and Room objects, so
 * a change must be made to the objects before its message is written. A user or room that may be
 * new to the client goes out as a full description, one it should know by name alone. The keys
 * must match those ServerMirror reads.
 */
#include "platform/gameserver/Messages.h"

namespace zelk::ServerMessages {
namespace {

using namespace MessageKey;

// The seat goes along for lobby users too, though ServerMirror reads it only in a game room.
DataObject describe(const User& user) {
    return {{USER, user.name}, {SEAT, user.playerId}, {VARIABLES, user.variables}};
}

// The users are left out. roomJoined adds them beside the description, while a group listing gives
// the counts alone.
DataObject describe(const Room& room) {
    return {{ROOM, room.name},
            {GROUP, room.groupId},
            {GAME, room.isGame},
            {LOCKED, room.isPasswordProtected},
            {USER_COUNT, room.userCount},
            {SPECTATOR_COUNT, room.spectatorCount},
            {VARIABLES, room.variables}};
}

template <class T>
DataArray describeAll(const std::vector<Ref<T>>& items) {
    DataArray descriptions;
    for (const T* item : items)
        descriptions.add(describe(*item));
    return descriptions;
}

DataObject pick(const DataObject& variables, const QStringList& names) {
    DataObject picked;
    // A name that is no longer set is put with a null value, which the receiver takes as a
    // deletion: with a = 1 still set and b removed, picking a and b gives a = 1 and b = null.
    for (const QString& name : names)
        picked.put(name, variables.value(name));
    return picked;
}

} // namespace

Message loggedIn(const User& user, const DataObject& params) {
    return {MessageType::LoggedIn, {{USER, describe(user)}, {PARAMS, params}}};
}

Message loginRefused(const QString& text) {
    return {MessageType::LoginRefused, {{TEXT, text}}};
}

Message roomJoined(const Room& room) {
    return {MessageType::RoomJoined, {{ROOM, describe(room)}, {USERS, describeAll(room.userList())}}};
}

Message joinRefused(const QString& text) {
    return {MessageType::JoinRefused, {{TEXT, text}}};
}

Message subscribed(const QString& groupId, const std::vector<Ref<Room>>& rooms) {
    return {MessageType::Subscribed, {{GROUP, groupId}, {ROOMS, describeAll(rooms)}}};
}

Message subscribeRefused(const QString& text) {
    return {MessageType::SubscribeRefused, {{TEXT, text}}};
}

Message unsubscribed(const QString& groupId) {
    return {MessageType::Unsubscribed, {{GROUP, groupId}}};
}

Message roomAdded(const Room& room) {
    return {MessageType::RoomAdded, {{ROOM, describe(room)}}};
}

Message roomRemoved(const Room& room) {
    return {MessageType::RoomRemoved, {{ROOM, room.name}}};
}

Message roomVariables(const Room& room, const QStringList& changed) {
    return {MessageType::RoomVariables, {{ROOM, room.name}, {VARIABLES, pick(room.variables, changed)}}};
}

Message roomLock(const Room& room) {
    return {MessageType::RoomLock, {{ROOM, room.name}, {LOCKED, room.isPasswordProtected}}};
}

Message userCount(const Room& room) {
    // Sends the stored counts without taking them anew, so Room::recount must have run after a
    // change of seats. A game room with two players and one spectator sends 2 and 1.
    return {MessageType::UserCount,
            {{ROOM, room.name}, {USER_COUNT, room.userCount}, {SPECTATOR_COUNT, room.spectatorCount}}};
}

Message userEntered(const Room& room, const User& user) {
    return {MessageType::UserEntered, {{ROOM, room.name}, {USER, describe(user)}}};
}

Message userLeft(const Room& room, const User& user) {
    return {MessageType::UserLeft, {{ROOM, room.name}, {USER, user.name}}};
}

Message userVariables(const User& user, const QStringList& changed) {
    return {MessageType::UserVariables, {{USER, user.name}, {VARIABLES, pick(user.variables, changed)}}};
}

Message seatChanged(const Room& room, const User& user) {
    // The receiver tells from the new seat alone whether the user became a player or a spectator,
    // so `playerId` must already hold it.
    return {MessageType::SeatChanged, {{ROOM, room.name}, {USER, user.name}, {SEAT, user.playerId}}};
}

Message publicMessage(const Room& room, const User& sender, const QString& text) {
    return {MessageType::PublicMessage, {{ROOM, room.name}, {USER, sender.name}, {TEXT, text}}};
}

Message moderatorMessage(const QString& text) {
    return {MessageType::ModeratorMessage, {{TEXT, text}}};
}

Message adminMessage(const QString& text) {
    return {MessageType::AdminMessage, {{TEXT, text}}};
}

Message extensionResponse(const QString& command, const DataObject& params) {
    return {MessageType::ExtensionResponse, {{COMMAND, command}, {PARAMS, params}}};
}

} // namespace zelk::ServerMessages
