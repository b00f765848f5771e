/*
 * Declares the connection service, whose client exists only between `sfsConfig` and `disconnect`.
 * Listeners attach to the service or to its signals, not to the client, and so outlast a
 * reconnection.
 */
#pragma once

#include "platform/gameserver/GameClient.h"
#include "platform/injection/Actor.h"
#include "room/services/ChatLimiter.h"
#include "room/services/IConnectionService.h"

namespace zelk {

class ExtEventFactory;
struct ExtResSignal;
struct ReceiveChatMsgSignal;
struct SFSSignal;

/// Owns the game client, and routes its events to the rest of the application.
class SFSConnectionService : public IConnectionService, public Actor {
public:
    void sfsConfig(const ConnectionConfig& config) override;
    void disconnect() override;
    bool isConnected() const override;
    QString currentIp() const override;
    void login(const QString& userName, const ISFSObjVO& params) override;
    // Null without a client; callers must check, as with `lastJoinedRoom`.
    User* mySelf() const override;
    void joinRoom(int zone, int room) override;
    void leaveCurRoom() override;
    Room* lastJoinedRoom() const override;
    bool isJoinedInRoom(const QString& roomName) const override;
    void subscribeRoomGroup(const QString& groupId) override;
    void unsubscribeRoomGroup(const QString& groupId) override;
    void sendChatMsg(const QString& text) override;
    void sendExtRequest(const QString& command, const ISFSObjVO& record) override;

private:
    // Must run once for each new client, before it connects.
    void listen();
    void onExtensionResponse(const ServerEvent& event);
    void onPublicMessage(const ServerEvent& event);
    void announceUser(const ServerEvent& event);

    Inject<ExtEventFactory> extEventFactory_;
    Inject<SFSSignal> sfsSignal_;
    Inject<ExtResSignal> extResSignal_;
    Inject<ReceiveChatMsgSignal> receiveChatMsgSignal_;
    // Null before the first `sfsConfig` and after `disconnect`.
    Ref<GameClient> client_;
    // A scope of its own, so the client's listeners can be cancelled without touching anything
    // tied to the service itself.
    Scope clientListeners_;
    // Kept after connecting because `login` needs its zone.
    ConnectionConfig curCfg_;
    ChatLimiter chatLimiter_;
};

} // namespace zelk
