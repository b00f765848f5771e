#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/gameserver/ServerEvent.h"

namespace zelk {

class ClientSession;
class Dialer;
class ServerMirror;
struct Message;

/// The client's end of the game server: requests go in, `ServerEvent`s come out. Make one with `make<GameClient>()`;
/// a listener may drop it. Requests do nothing unless it is connected.
class GameClient : public EventDispatcher, public RefCounted {
public:
    /// Dials through `platform().gameServer`.
    GameClient();
    explicit GameClient(Dialer& dialer);
    ~GameClient() override;

    /// Logs the kind of each message, never its content.
    void setDebug(bool debug) { debug_ = debug; }

    /// Answered by `CONNECTION`, never before it has returned. An earlier connection is closed without an event.
    void connect(const QString& host, int port);
    /// When connected, `CONNECTION_LOST` with the reason `Manual` fires before it returns.
    void disconnect();
    /// Stays true while a broken link is being restored: requests wait for it.
    bool isConnected() const;
    /// The host as it was given to `connect`.
    const QString& currentIp() const { return host_; }

    /// Null before the login and after a loss.
    User* mySelf() const;
    Room* lastJoinedRoom() const;
    Room* roomByName(const QString& name) const;

    void login(const QString& userName, const QString& password, const QString& zone, const DataObject& params = {});
    void joinRoom(const QString& name);
    void leaveRoom(const Room* room);
    /// To the room joined last.
    void sendPublicMessage(const QString& text);
    void subscribeRoomGroup(const QString& groupId);
    void unsubscribeRoomGroup(const QString& groupId);
    void sendExtensionRequest(const QString& command, const DataObject& params = {});

private:
    void send(const Message& message);
    void onMessage(const Message& message);
    void onLost(DisconnectReason reason);
    void reset();

    Dialer& dialer_;
    QString host_;
    bool debug_ = false;
    Ref<ClientSession> session_;
    std::unique_ptr<ServerMirror> mirror_;
    Scope sessionScope_;
};

} // namespace zelk
