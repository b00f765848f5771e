#pragma once

#include "platform/events/Ref.h"
#include "platform/gameserver/DataObject.h"

namespace zelk {

class Room;

/// Someone logged in to the game server. One object stands for a user for as long as a joined room holds them, and it
/// keeps its last values afterwards.
class User : public RefCounted {
public:
    static constexpr int NO_SEAT = -1;

    explicit User(QString name, int playerId = NO_SEAT, DataObject variables = {})
        : name(std::move(name)), playerId(playerId), variables(std::move(variables)) {}

    bool isPlayer() const { return playerId != NO_SEAT; }
    bool isJoinedInRoom(const Room* room) const;

    /// Unique on the server.
    const QString name;
    /// The seat in the game room that the user entered last, from 0; `NO_SEAT` for a spectator.
    int playerId;
    DataObject variables;
    bool isMe = false;
};

} // namespace zelk
