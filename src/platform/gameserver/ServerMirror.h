#pragma once

#include "platform/gameserver/Messages.h"
#include "platform/gameserver/ServerEvent.h"

#include <map>
#include <set>

namespace zelk {

/// What a client knows of the server's users and rooms, kept current from the server's messages.
class ServerMirror {
public:
    /// Takes in a message and gives the event that tells of it. There is none for a message of an unknown type, or
    /// about a room or user that is no longer known. Throws `BadMessage`.
    std::optional<ServerEvent> apply(const Message& message);

    User* mySelf() const { return me_; }
    Room* lastJoinedRoom() const { return lastJoined_; }
    Room* roomByName(const QString& name) const;

private:
    using News = std::optional<ServerEvent>;

    News onLoggedIn(const DataObject& body);
    News onRoomJoined(const DataObject& body);
    News onSubscribed(const DataObject& body);
    News onUserVariables(const DataObject& body);
    News onRoomMessage(MessageType type, Room& room, const DataObject& body);
    /// Someone entered, left, spoke or changed seats in a joined room.
    News onUserMessage(MessageType type, Room& room, const DataObject& body);

    Ref<User> learnUser(const DataObject& description, const Room& room) const;
    Room* learnRoom(const DataObject& description);
    User* userByName(const QString& name) const;
    bool isJoined(const Room* room) const;
    void leave(Room& room);
    void forgetUnwatchedRooms();

    Ref<User> me_;
    Ref<Room> lastJoined_;
    std::map<QString, Ref<Room>> rooms_;
    std::set<QString> groups_;
};

} // namespace zelk
