#pragma once

#include "framework/ISFSObjVO.h"
#include "platform/gameserver/Room.h"

namespace zelk {

struct ConnectionConfig {
    QString host;
    int port = 0;
    QString zone;
};

/// The one session with the game server. Without one, requests do nothing and readings are null or false.
/// The server is heard on the application's bus, `SFSSignal`, `ExtResSignal` and `ReceiveChatMsgSignal`.
class IConnectionService {
public:
    virtual ~IConnectionService() = default;

    /// Closes the present connection, if any, and opens a new one.
    virtual void sfsConfig(const ConnectionConfig& config) = 0;
    /// Raises no event, now or later.
    virtual void disconnect() = 0;
    virtual bool isConnected() const = 0;
    virtual QString currentIp() const = 0;

    virtual void login(const QString& userName, const ISFSObjVO& params) = 0;
    virtual User* mySelf() const = 0;

    virtual void joinRoom(int zone, int room) = 0;
    virtual void leaveCurRoom() = 0;
    virtual Room* lastJoinedRoom() const = 0;
    virtual bool isJoinedInRoom(const QString& roomName) const = 0;
    virtual void subscribeRoomGroup(const QString& groupId) = 0;
    virtual void unsubscribeRoomGroup(const QString& groupId) = 0;

    /// Says `text` in the room joined last. What comes too fast or is too long is dropped silently.
    virtual void sendChatMsg(const QString& text) = 0;
    /// `command` is one of `QZExtCmd`.
    virtual void sendExtRequest(const QString& command, const ISFSObjVO& record = {}) = 0;
};

} // namespace zelk
