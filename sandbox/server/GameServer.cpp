#include "sandbox/server/GameServer.h"

#include "platform/events/EventTurn.h"

#include <algorithm>

namespace zelk::sandbox {
namespace {

constexpr QStringView ZONE_NAME = u"sfszelk";
constexpr int PROTOCOL_VERSION = 14;

DataObject purseVariables(const Account& account) {
    return {{u"c"_s, double(account.coins())}, {u"x"_s, account.experience()}};
}

DataObject userVariables(const Account& account) {
    return purseVariables(account).put(u"n"_s, account.name).put(u"i"_s, double(account.address()));
}

/// Returns the names of the variables that changed.
QStringList assign(DataObject& variables, const DataObject& values) {
    QStringList changed;
    for (const auto& [key, value] : values.entries()) {
        if (variables.value(key) == value)
            continue;
        changed << key;
        if (value.isNull())
            variables.remove(key);
        else
            variables.put(key, value);
    }
    return changed;
}

} // namespace

GameServer::GameServer(Accounts& accounts, const Options& options) : wiretap(options), accounts_(accounts) {
    accounts_.changed.add(this, &GameServer::onAccountChanged);
}

void GameServer::onCommand(const QString& command, Command handler) {
    if (!commands_.emplace(command, std::move(handler)).second)
        throw std::logic_error("two features answer the command " + command.toStdString());
}

void GameServer::accept(const Ref<Session>& session) {
    session->messageReceived.add(this,
                                 [this, from = session.get()](const Message& message) { onMessage(*from, message); });
    session->ended.add(this, [this, from = session.get()] {
        if (Peer* peer = peerOf(*from))
            logOut(*peer);
    });
}

void GameServer::onMessage(Session& session, const Message& message) {
    if (!wiretap.letsIn(message))
        return;
    if (Peer* peer = peerOf(session))
        handle(*peer, message);
    else if (message.type == MessageType::Login)
        onLogin(session, message.body);
}

void GameServer::handle(Peer& peer, const Message& message) {
    const EventTurn turn;
    const auto text = [&](const QString& key) { return message.body.require<QString>(key); };
    try {
        switch (message.type) {
        case MessageType::JoinRoom: roomRequested.dispatch(peer, text(MessageKey::ROOM)); break;
        case MessageType::LeaveRoom:
            if (peer.room && peer.room->name == text(MessageKey::ROOM))
                leaveRoom(peer);
            break;
        case MessageType::Say:
            if (peer.room)
                tellMembers(*peer.room, ServerMessages::publicMessage(*peer.room, *peer.user, text(MessageKey::TEXT)));
            break;
        case MessageType::Subscribe: onSubscribe(peer, text(MessageKey::GROUP)); break;
        case MessageType::Unsubscribe:
            peer.subscribedGroups.erase(text(MessageKey::GROUP));
            send(peer.account, ServerMessages::unsubscribed(text(MessageKey::GROUP)));
            break;
        case MessageType::ExtensionRequest:
            if (const auto command = commands_.find(text(MessageKey::COMMAND)); command != commands_.end())
                command->second(peer, message.body.get<DataObject>(MessageKey::PARAMS).value_or(DataObject()));
            break;
        default: break;
        }
    } catch (const BadMessage& problem) {
        qWarning("The sandbox dropped a request of user %d: %s", peer.account.uid, problem.what());
    }
}

void GameServer::onLogin(Session& session, const DataObject& body) {
    const auto params = body.get<DataObject>(MessageKey::PARAMS).value_or(DataObject());
    Account* account = accounts_.findBySession(params.get<QString>(u"s"_s).value_or(QString()));

    auto refusal = std::exchange(loginRefusal_, std::nullopt);
    if (body.get<QString>(MessageKey::ZONE) != ZONE_NAME.toString() || params.get<int>(u"v"_s) != PROTOCOL_VERSION)
        refusal = u"Phiên bản không được hỗ trợ"_s;
    else if (!account || body.get<QString>(MessageKey::USER) != QString::number(account->uid))
        refusal = u"Phiên đăng nhập không hợp lệ"_s;

    if (refusal)
        session.send(ServerMessages::loginRefused(*refusal));
    else
        logIn(*account, &session);
}

void GameServer::onSubscribe(Peer& peer, const QString& group) {
    std::vector<Ref<Room>> rooms;
    for (const auto& [name, room] : rooms_)
        if (room->groupId == group)
            rooms.push_back(room);
    if (rooms.empty()) {
        send(peer.account, ServerMessages::subscribeRefused(u"Phòng không tồn tại"_s));
        return;
    }
    peer.subscribedGroups.insert(group);
    send(peer.account, ServerMessages::subscribed(group, rooms));
}

void GameServer::onAccountChanged(const Account& account) {
    if (Peer* owner = peer(account.uid))
        setVariables(*owner, purseVariables(account));
}

Peer& GameServer::logIn(Account& account, Session* session) {
    push(account, u"al"_s);
    disconnect(account);

    const auto user = make<User>(QString::number(account.uid), User::NO_SEAT, userVariables(account));
    Peer& peer = *(peers_[account.uid] = std::make_shared<Peer>(account, user, session));
    if (!account.isBot)
        people_.push_back(&peer);
    send(account, ServerMessages::loggedIn(*user));
    loggedIn.dispatch(peer);
    send(account, ServerMessages::userVariables(*user, user->variables.keys()));
    return peer;
}

void GameServer::disconnect(const Account& account, DisconnectReason reason) {
    Peer* leaver = peer(account.uid);
    if (!leaver)
        return;
    // Ended first, so that the client hears nothing of leaving its room.
    if (const Ref<Session> session = std::exchange(leaver->session, nullptr))
        session->end(reason);
    logOut(*leaver);
}

void GameServer::logOut(Peer& peer) {
    const EventTurn turn;
    peer.session = nullptr;
    loggingOut.dispatch(peer);
    leaveRoom(peer);
    std::erase(people_, &peer);
    EventTurn::releaseLater(peers_.extract(peer.account.uid).mapped());
}

Peer* GameServer::peer(int uid) const {
    const auto found = peers_.find(uid);
    return found == peers_.end() ? nullptr : found->second.get();
}

Peer* GameServer::peerOf(const Session& session) const {
    const auto found = std::ranges::find(people_, &session, [](const Peer* peer) { return peer->session.get(); });
    return found == people_.end() ? nullptr : *found;
}

std::vector<Peer*> GameServer::peersIn(const Room& room) const {
    std::vector<Peer*> members;
    for (const User* user : room.userList())
        members.push_back(peer(user->name.toInt()));
    return members;
}

void GameServer::send(const Account& account, const Message& message) {
    Peer* receiver = peer(account.uid);
    if (!receiver)
        return;
    if (!receiver->session)
        receiver->received.dispatch(message);
    else if (wiretap.letsOut(message))
        receiver->session->send(wiretap.rewrite ? wiretap.rewrite(message) : message);
}

void GameServer::push(const Account& account, const QString& command, const DataObject& params) {
    send(account, ServerMessages::extensionResponse(command, params));
}

void GameServer::pushError(const Account& account, ExtError error) {
    push(account, u"x"_s, {{u"e"_s, Byte(error)}});
}

void GameServer::push(const Room& room, const QString& command, const DataObject& params) {
    tellMembers(room, ServerMessages::extensionResponse(command, params));
}

Room* GameServer::room(const QString& name) const {
    const auto found = rooms_.find(name);
    return found == rooms_.end() ? nullptr : found->second.get();
}

Room& GameServer::openRoom(const QString& name, const QString& group, bool isGame, const DataObject& variables) {
    Room& room = *(rooms_[name] = make<Room>(name, group, isGame));
    assign(room.variables, variables);
    tellMembersAndSubscribers(room, ServerMessages::roomAdded(room));
    return room;
}

void GameServer::move(Peer& peer, Room& room, int playerId) {
    if (peer.room == &room) {
        send(peer.account, ServerMessages::roomJoined(room));
        return;
    }
    const Ref<Room> previous = peer.room;
    const auto farewell = previous ? std::optional(vacate(peer)) : std::nullopt;

    peer.user->playerId = playerId;
    tellMembers(room, ServerMessages::userEntered(room, *peer.user));
    peer.room = &room;
    room.addUser(peer.user);
    send(peer.account, ServerMessages::roomJoined(room));
    if (farewell)
        send(peer.account, *farewell);
    tellMembersAndSubscribers(room, ServerMessages::userCount(room));

    if (previous)
        left.dispatch(peer, *previous);
    entered.dispatch(peer, room);
}

void GameServer::leaveRoom(Peer& peer) {
    const Ref<Room> room = peer.room;
    if (!room)
        return;
    send(peer.account, vacate(peer));
    left.dispatch(peer, *room);
}

Message GameServer::vacate(Peer& peer) {
    const Ref<Room> room = std::exchange(peer.room, nullptr);
    room->removeUser(peer.user);
    Message news = ServerMessages::userLeft(*room, *peer.user);
    peer.user->playerId = User::NO_SEAT;
    tellMembers(*room, news);
    tellMembersAndSubscribers(*room, ServerMessages::userCount(*room));
    return news;
}

void GameServer::changeSeat(Peer& peer, int playerId) {
    peer.user->playerId = playerId;
    peer.room->recount();
    tellMembers(*peer.room, ServerMessages::seatChanged(*peer.room, *peer.user));
    tellMembersAndSubscribers(*peer.room, ServerMessages::userCount(*peer.room));
}

void GameServer::setVariables(Room& room, const DataObject& values) {
    if (const QStringList changed = assign(room.variables, values); !changed.isEmpty())
        tellMembersAndSubscribers(room, ServerMessages::roomVariables(room, changed));
}

void GameServer::setVariables(Peer& peer, const DataObject& values) {
    const QStringList changed = assign(peer.user->variables, values);
    if (changed.isEmpty())
        return;
    const Message news = ServerMessages::userVariables(*peer.user, changed);
    if (peer.room)
        tellMembers(*peer.room, news);
    else
        send(peer.account, news);
}

void GameServer::setLocked(Room& room, bool isLocked) {
    if (std::exchange(room.isPasswordProtected, isLocked) != isLocked)
        tellMembersAndSubscribers(room, ServerMessages::roomLock(room));
}

void GameServer::tellMembers(const Room& room, const Message& message) {
    for (const Peer* member : peersIn(room))
        send(member->account, message);
}

void GameServer::tellMembersAndSubscribers(const Room& room, const Message& message) {
    for (const Peer* peer : std::vector(people_))
        if (peer->room == &room || peer->subscribedGroups.contains(room.groupId))
            send(peer->account, message);
}

} // namespace zelk::sandbox
