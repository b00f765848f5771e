/*
 * Wraps one game client at a time and turns its events into the application's own signals.
 * `sfsConfig` replaces the client and wires it up through `listen`; requests made without a client
 * do nothing, and queries then give null, empty or false. Chat passes through here both ways:
 * outgoing lines get the display name in front, incoming ones have that prefix rebuilt from the
 * sender's user record.
 */
#include "room/services/SFSConnectionService.h"

#include "framework/Consts.h"
#include "framework/ExtEventFactory.h"
#include "framework/QZUtils.h"
#include "platform/events/Scheduler.h"
#include "room/model/DisplayName.h"
#include "room/signals/ReceiveChatMsgSignal.h"
#include "room/signals/SessionSignals.h"

namespace zelk {
namespace {

// Dispatched again on this service itself, so listeners can stay attached to it while clients come
// and go.
constexpr ServerEvent::Type TO_APPLICATION[] = {
    ServerEvent::CONNECTION,
    ServerEvent::CONNECTION_RETRY,
    ServerEvent::CONNECTION_RESUME,
    ServerEvent::CONNECTION_LOST,
    ServerEvent::ADMIN_MESSAGE,
    ServerEvent::MODERATOR_MESSAGE,
    ServerEvent::LOGIN,
    ServerEvent::LOGIN_ERROR,
    ServerEvent::USER_VARIABLES_UPDATE,
    ServerEvent::ROOM_JOIN,
    ServerEvent::ROOM_JOIN_ERROR,
    ServerEvent::ROOM_REMOVE,
    ServerEvent::ROOM_GROUP_SUBSCRIBE,
    ServerEvent::ROOM_GROUP_SUBSCRIBE_ERROR,
    ServerEvent::ROOM_VARIABLES_UPDATE,
    ServerEvent::USER_EXIT_ROOM,
    ServerEvent::USER_COUNT_CHANGE,
    ServerEvent::ROOM_ADD,
    ServerEvent::ROOM_PASSWORD_STATE_CHANGE,
};

// Variable updates and exits are in both lists, so the application and the table each get them.
constexpr ServerEvent::Type TO_TABLE[] = {
    ServerEvent::USER_VARIABLES_UPDATE, ServerEvent::ROOM_VARIABLES_UPDATE, ServerEvent::USER_EXIT_ROOM,
    ServerEvent::USER_ENTER_ROOM,       ServerEvent::SPECTATOR_TO_PLAYER,   ServerEvent::PLAYER_TO_SPECTATOR,
};

} // namespace

void SFSConnectionService::sfsConfig(const ConnectionConfig& config) {
    // Drops the previous client with its listeners, so two clients never feed the application at
    // once.
    disconnect();
    curCfg_ = config;
    client_ = make<GameClient>();
    // Listening starts before connecting, so that no early event is missed.
    listen();
    client_->connect(config.host, config.port);
}

// An event reaches its listeners in the order added here: the application, the table, this service.
void SFSConnectionService::listen() {
    const auto on = [this](ServerEvent::Type type, auto listener) {
        client_->addEventListener(type, &clientListeners_, listener);
    };
    for (const ServerEvent::Type type : TO_APPLICATION)
        on(type, [this](ServerEvent& event) { dispatch(event); });
    for (const ServerEvent::Type type : TO_TABLE)
        on(type, [this](const ServerEvent& event) { sfsSignal_->dispatch(event); });
    for (const ServerEvent::Type type : {ServerEvent::USER_ENTER_ROOM, ServerEvent::USER_EXIT_ROOM})
        on(type, [this](const ServerEvent& event) { announceUser(event); });
    on(ServerEvent::EXTENSION_RESPONSE, [this](const ServerEvent& event) { onExtensionResponse(event); });
    on(ServerEvent::PUBLIC_MESSAGE, [this](const ServerEvent& event) { onPublicMessage(event); });
}

void SFSConnectionService::disconnect() {
    // Cancelled before the client is closed, so whatever it emits while closing reaches nobody
    // here.
    clientListeners_.cancelAll();
    // The member is null before the client closes, so `isConnected` is already false by then. The
    // local reference keeps the client alive until the call returns.
    if (const Ref<GameClient> client = std::exchange(client_, nullptr))
        client->disconnect();
}

bool SFSConnectionService::isConnected() const {
    return client_ && client_->isConnected();
}

QString SFSConnectionService::currentIp() const {
    return client_ ? client_->currentIp() : QString();
}

// The zone comes from the last `sfsConfig`. Parameters that yield no object are sent as an empty
// one.
void SFSConnectionService::login(const QString& userName, const ISFSObjVO& params) {
    if (client_)
        client_->login(userName, {}, curCfg_.zone, params.toSFSObject().value_or(DataObject()));
}

User* SFSConnectionService::mySelf() const {
    return client_ ? client_->mySelf() : nullptr;
}

void SFSConnectionService::joinRoom(int zone, int room) {
    // Zone 3 and room 12 give the room name "3_12".
    if (client_)
        client_->joinRoom(u"%1_%2"_s.arg(zone).arg(room));
}

void SFSConnectionService::leaveCurRoom() {
    // A room can only come from an existing client, so `client_` needs no check of its own.
    if (const Room* room = lastJoinedRoom())
        client_->leaveRoom(room);
}

Room* SFSConnectionService::lastJoinedRoom() const {
    return client_ ? client_->lastJoinedRoom() : nullptr;
}

bool SFSConnectionService::isJoinedInRoom(const QString& roomName) const {
    // A user likewise implies a client, which makes the lookup by name valid.
    return mySelf() && mySelf()->isJoinedInRoom(client_->roomByName(roomName));
}

void SFSConnectionService::subscribeRoomGroup(const QString& groupId) {
    if (client_)
        client_->subscribeRoomGroup(groupId);
}

void SFSConnectionService::unsubscribeRoomGroup(const QString& groupId) {
    if (client_)
        client_->unsubscribeRoomGroup(groupId);
}

void SFSConnectionService::sendChatMsg(const QString& text) {
    // The limiter is asked last, so a line that has no room to go to never reaches it.
    if (!mySelf() || !lastJoinedRoom() || !chatLimiter_.admit(text))
        return;
    client_->sendPublicMessage(displayName(*mySelf()) + u':' + text);
}

void SFSConnectionService::sendExtRequest(const QString& command, const ISFSObjVO& record) {
    if (client_)
        client_->sendExtensionRequest(command, record.toSFSObject().value_or(DataObject()));
}

void SFSConnectionService::onExtensionResponse(const ServerEvent& event) {
    // Responses from which the factory makes no event are dropped here.
    if (const auto response = extEventFactory_->fromExtensionResponse(event.command, event.params))
        extResSignal_->dispatch(*response);
}

void SFSConnectionService::onPublicMessage(const ServerEvent& event) {
    if (event.message.isEmpty() || !event.user)
        return;
    // The name in front of the text is whatever the sender's client chose to write, so it is replaced.
    const ChatSender sender{event.user->isMe ? ChatSender::ME : ChatSender::OTHER, event.user->name,
                            displayName(*event.user)};
    // Cuts at the first colon only: "a:hi:yo" leaves "hi:yo". Without a colon `indexOf` gives -1,
    // so `mid(0)` keeps the whole text.
    receiveChatMsgSignal_->dispatch(sender.name + u':' + event.message.mid(event.message.indexOf(u':') + 1), sender);
}

void SFSConnectionService::announceUser(const ServerEvent& event) {
    // The player's own moves and those of moderators are not announced.
    if (!event.user || !event.room || event.user->isMe || QZUtils::isMod(event.user->name))
        return;
    // Registered for entering and leaving only, so whatever is not an entry is an exit.
    const QString verb = event.is(ServerEvent::USER_ENTER_ROOM) ? u" vào "_s : u" rời "_s;
    const QString place = event.room->isGame ? u"bàn"_s : u"phòng"_s;
    receiveChatMsgSignal_->dispatch(displayName(*event.user) + verb + place, {ChatSender::SYSTEM});
}

} // namespace zelk
