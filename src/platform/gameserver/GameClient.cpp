/*
 * Turns calls into messages for a ClientSession, and the session's signals back into ServerEvents.
 * What arrives goes through ServerMirror first, which updates its users and rooms and returns the
 * event to dispatch, so listeners see the new state. Session, subscriptions and mirror live and
 * die together: reset drops all three, both before a new connect and before a loss is announced.
 */
#include "platform/gameserver/GameClient.h"

#include "platform/Platform.h"
#include "platform/gameserver/ClientSession.h"
#include "platform/gameserver/ServerMirror.h"

#include <QDebug>

namespace zelk {

using namespace MessageKey;

GameClient::GameClient() : GameClient(*platform().gameServer) {}

GameClient::GameClient(Dialer& dialer) : dialer_(dialer), mirror_(std::make_unique<ServerMirror>()) {}

GameClient::~GameClient() {
    reset();
}

void GameClient::connect(const QString& host, int port) {
    reset();
    host_ = host;
    session_ = make<ClientSession>(dialer_, host, port);
    session_->opened.add(&sessionScope_, [this] {
        ServerEvent event(ServerEvent::CONNECTION);
        event.success = true;
        dispatchEvent(event);
    });
    session_->interrupted.add(&sessionScope_, [this] { dispatchEvent(ServerEvent(ServerEvent::CONNECTION_RETRY)); });
    session_->resumed.add(&sessionScope_, [this] { dispatchEvent(ServerEvent(ServerEvent::CONNECTION_RESUME)); });
    session_->messageReceived.add(&sessionScope_, [this](const Message& message) { onMessage(message); });
    session_->ended.add(&sessionScope_, [this](DisconnectReason reason) { onLost(reason); });
}

void GameClient::disconnect() {
    // An opened session is ended with the subscriptions in place, so its end comes back through
    // onLost. One still being opened is dropped by reset, which dispatches nothing.
    if (isConnected())
        session_->end(DisconnectReason::Manual);
    else
        reset();
}

bool GameClient::isConnected() const {
    return session_ && session_->wasOpened();
}

User* GameClient::mySelf() const {
    return mirror_->mySelf();
}

Room* GameClient::lastJoinedRoom() const {
    return mirror_->lastJoinedRoom();
}

Room* GameClient::roomByName(const QString& name) const {
    return mirror_->roomByName(name);
}

void GameClient::login(const QString& userName, const QString& password, const QString& zone,
                       const DataObject& params) {
    send({MessageType::Login, {{USER, userName}, {PASSWORD, password}, {ZONE, zone}, {PARAMS, params}}});
}

void GameClient::joinRoom(const QString& name) {
    send({MessageType::JoinRoom, {{ROOM, name}}});
}

void GameClient::leaveRoom(const Room* room) {
    if (room)
        send({MessageType::LeaveRoom, {{ROOM, room->name}}});
}

void GameClient::sendPublicMessage(const QString& text) {
    if (const Room* room = lastJoinedRoom())
        send({MessageType::Say, {{ROOM, room->name}, {TEXT, text}}});
}

void GameClient::subscribeRoomGroup(const QString& groupId) {
    send({MessageType::Subscribe, {{GROUP, groupId}}});
}

void GameClient::unsubscribeRoomGroup(const QString& groupId) {
    send({MessageType::Unsubscribe, {{GROUP, groupId}}});
}

void GameClient::sendExtensionRequest(const QString& command, const DataObject& params) {
    send({MessageType::ExtensionRequest, {{COMMAND, command}, {PARAMS, params}}});
}

void GameClient::send(const Message& message) {
    // The requests all pass here, so without an opened session they are dropped, not queued for a
    // later one.
    if (!isConnected())
        return;
    if (debug_)
        qDebug() << "To the game server: message" << int(message.type);
    session_->send(message);
}

void GameClient::onMessage(const Message& message) {
    if (debug_)
        qDebug() << "From the game server: message" << int(message.type);

    std::optional<ServerEvent> event;
    try {
        event = mirror_->apply(message);
    } catch (const BadMessage& problem) {
        // Users and rooms can no longer be trusted to match the server's.
        qWarning() << "The game server broke the protocol:" << problem.what();
        // The subscription to `ended` is still in place, so this leads to onLost, which empties
        // the mirror and tells the listeners.
        session_->end(DisconnectReason::Unknown);
        return;
    }

    // A BadMessage out of a listener comes after the mirror was updated, so only this event is
    // given up and the session goes on.
    try {
        if (event)
            dispatchEvent(*event);
    } catch (const BadMessage& problem) {
        qWarning() << "A message of the game server was dropped:" << problem.what();
    }
}

void GameClient::onLost(DisconnectReason reason) {
    // Must be read before reset clears session_. A session that never opened reports a failed
    // attempt: CONNECTION with `success` left false.
    ServerEvent event(isConnected() ? ServerEvent::CONNECTION_LOST : ServerEvent::CONNECTION);
    event.reason = reason;
    // Comes before the dispatch, so that a listener may call connect again without having its new
    // session reset here.
    reset();
    dispatchEvent(event);
}

void GameClient::reset() {
    // Cancelling comes first, or the Manual end below would come back through onLost as an event.
    sessionScope_.cancelAll();
    if (const Ref<ClientSession> session = std::exchange(session_, nullptr))
        session->end(DisconnectReason::Manual);
    *mirror_ = {};
}

} // namespace zelk
