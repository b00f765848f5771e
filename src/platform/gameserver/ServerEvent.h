#pragma once

#include "platform/events/Event.h"
#include "platform/gameserver/DisconnectReason.h"
#include "platform/gameserver/Room.h"

namespace zelk {

/// News from the game server. Each type fills the fields named beside it; users and rooms are up to date by then.
class ServerEvent : public Event {
public:
    using Type = EventType<ServerEvent>;

    static constexpr Type CONNECTION{"connection"};                // success
    static constexpr Type CONNECTION_RETRY{"connectionRetry"};     // The link broke, and the client is restoring it.
    static constexpr Type CONNECTION_RESUME{"connectionResume"};   // It is back, and no message was lost.
    static constexpr Type CONNECTION_LOST{"connectionLost"};       // reason
    static constexpr Type LOGIN{"login"};                          // user, params
    static constexpr Type LOGIN_ERROR{"loginError"};               // message
    static constexpr Type ADMIN_MESSAGE{"adminMessage"};           // message
    static constexpr Type MODERATOR_MESSAGE{"moderatorMessage"};   // message
    static constexpr Type PUBLIC_MESSAGE{"publicMessage"};         // room, user (the sender), message
    static constexpr Type EXTENSION_RESPONSE{"extensionResponse"}; // command, params

    static constexpr Type ROOM_JOIN{"roomJoin"};                                 // room
    static constexpr Type ROOM_JOIN_ERROR{"roomJoinError"};                      // message
    static constexpr Type ROOM_ADD{"roomAdd"};                                   // room
    static constexpr Type ROOM_REMOVE{"roomRemove"};                             // room
    static constexpr Type ROOM_GROUP_SUBSCRIBE{"roomGroupSubscribe"};            // groupId, rooms
    static constexpr Type ROOM_GROUP_SUBSCRIBE_ERROR{"roomGroupSubscribeError"}; // message
    static constexpr Type ROOM_VARIABLES_UPDATE{"roomVariablesUpdate"};          // room, changedVars
    static constexpr Type ROOM_PASSWORD_STATE_CHANGE{"roomPasswordStateChange"}; // room
    static constexpr Type USER_COUNT_CHANGE{"userCountChange"};                  // room

    static constexpr Type USER_ENTER_ROOM{"userEnterRoom"};             // room, user
    static constexpr Type USER_EXIT_ROOM{"userExitRoom"};               // room, user (the own user too)
    static constexpr Type USER_VARIABLES_UPDATE{"userVariablesUpdate"}; // user, changedVars
    static constexpr Type SPECTATOR_TO_PLAYER{"spectatorToPlayer"};     // room, user
    static constexpr Type PLAYER_TO_SPECTATOR{"playerToSpectator"};     // room, user

    explicit ServerEvent(Type type) : Event(type) {}

    bool success = false;
    DisconnectReason reason = DisconnectReason::Unknown;
    Ref<Room> room;
    Ref<User> user;
    std::vector<Ref<Room>> rooms;
    QString groupId;
    /// The names of the variables that were set or deleted.
    QStringList changedVars;
    QString message;
    QString command;
    DataObject params;
};

} // namespace zelk
