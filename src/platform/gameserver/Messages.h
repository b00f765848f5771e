#pragma once

#include "platform/gameserver/Room.h"

namespace zelk {

/// What a message asks or tells. The numbers travel on the wire; see docs/protocol.md.
enum class MessageType {
    // From the client.
    Login = 1,
    JoinRoom,
    LeaveRoom,
    Say,
    Subscribe,
    Unsubscribe,
    ExtensionRequest,

    // From the server.
    LoggedIn = 32,
    LoginRefused,
    RoomJoined,
    JoinRefused,
    Subscribed,
    SubscribeRefused,
    Unsubscribed,
    RoomAdded,
    RoomRemoved,
    RoomVariables,
    RoomLock,
    UserCount,
    UserEntered,
    UserLeft,
    UserVariables,
    SeatChanged,
    PublicMessage,
    ModeratorMessage,
    AdminMessage,
    ExtensionResponse,
};

struct Message {
    MessageType type{};
    DataObject body;

    bool operator==(const Message&) const = default;
};

/// The keys of message bodies.
namespace MessageKey {
inline const QString COMMAND = u"command"_s;
inline const QString GAME = u"game"_s;
inline const QString GROUP = u"group"_s;
inline const QString LOCKED = u"locked"_s;
inline const QString PARAMS = u"params"_s;
inline const QString PASSWORD = u"password"_s;
inline const QString ROOM = u"room"_s;
inline const QString ROOMS = u"rooms"_s;
inline const QString SEAT = u"seat"_s;
inline const QString SPECTATOR_COUNT = u"spectatorCount"_s;
inline const QString TEXT = u"text"_s;
inline const QString USER = u"user"_s;
inline const QString USER_COUNT = u"userCount"_s;
inline const QString USERS = u"users"_s;
inline const QString VARIABLES = u"variables"_s;
inline const QString ZONE = u"zone"_s;
} // namespace MessageKey

/// What a server tells its clients, written from its own users and rooms.
namespace ServerMessages {

Message loggedIn(const User& user, const DataObject& params = {});
Message loginRefused(const QString& text);
/// The room's user list must already hold the user who is told.
Message roomJoined(const Room& room);
Message joinRefused(const QString& text);
Message subscribed(const QString& groupId, const std::vector<Ref<Room>>& rooms);
Message subscribeRefused(const QString& text);
Message unsubscribed(const QString& groupId);
Message roomAdded(const Room& room);
Message roomRemoved(const Room& room);
/// Tells the present values of the `changed` variables; one that is no longer set is deleted.
Message roomVariables(const Room& room, const QStringList& changed);
Message roomLock(const Room& room);
Message userCount(const Room& room);
Message userEntered(const Room& room, const User& user);
/// Also for the user who left.
Message userLeft(const Room& room, const User& user);
Message userVariables(const User& user, const QStringList& changed);
/// The user took the seat `playerId`, or gave theirs up.
Message seatChanged(const Room& room, const User& user);
Message publicMessage(const Room& room, const User& sender, const QString& text);
Message moderatorMessage(const QString& text);
Message adminMessage(const QString& text);
Message extensionResponse(const QString& command, const DataObject& params = {});

} // namespace ServerMessages

} // namespace zelk
