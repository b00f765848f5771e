/*
 * Plays a person on the game server without a connection: requests become messages given straight
 * to the server's `handle`, and what the peer receives piles up in `inbox_`. The peer is looked up
 * by uid for each action, so without one `send` and `leave` do nothing.
 */
#include "sandbox/ScriptedUser.h"

#include "sandbox/Sandbox.h"
#include "sandbox/table/TableWire.h"

namespace zelk::sandbox {

ScriptedUser::ScriptedUser(Sandbox& sandbox, const NewAccount& first)
    : ScriptedUser(sandbox, sandbox.accounts.add(first)) {}

ScriptedUser::ScriptedUser(Sandbox& sandbox, Account& existing) : account(existing), sandbox_(sandbox) {
    // Ahead of the features, so that it hears their greetings.
    const auto listen = [this](Peer& peer) {
        peer.received.add(this, [this](const Message& message) { inbox_.push_back(message); });
    };
    // Added before `logIn` and for a single firing, so that the inbox follows this login and not
    // the next account's.
    sandbox.game.loggedIn.addOnce(this, listen, 1);
    sandbox.game.logIn(account);
}

void ScriptedUser::join(Place place, const QString& password) {
    // A table is asked for with three bytes and the password; a lobby room goes by name, and
    // `password` is dropped.
    if (place.isTable())
        request(u"j"_s,
                {{u"v"_s, ByteList{Byte(place.zone), Byte(place.room), Byte(place.table)}}, {u"w"_s, password}});
    else
        send(MessageType::JoinRoom, {{MessageKey::ROOM, place.name()}});
}

void ScriptedUser::leave() {
    if (Peer* peer = sandbox_.game.peer(account.uid))
        sandbox_.game.leaveRoom(*peer);
}

void ScriptedUser::logOut() {
    sandbox_.game.disconnect(account);
}

void ScriptedUser::say(const QString& text) {
    send(MessageType::Say, {{MessageKey::TEXT, text}});
}

void ScriptedUser::request(const QString& command, const DataObject& params) {
    send(MessageType::ExtensionRequest, {{MessageKey::COMMAND, command}, {MessageKey::PARAMS, params}});
}

void ScriptedUser::play(Act act) {
    const Table* table = sandbox_.tables.of(account);
    // Without a table, or when the dealer has no index for the account, the player is -1 and the
    // request still goes out.
    act.player = table ? table->dealer().indexOf(account).value_or(-1) : -1;
    request(TableWire::commandOf(act.type), TableWire::request(act));
}

std::vector<DataObject> ScriptedUser::received(const QString& command) const {
    return paramsOf(inbox_, command);
}

void ScriptedUser::send(MessageType type, const DataObject& body) {
    if (Peer* peer = sandbox_.game.peer(account.uid))
        sandbox_.game.handle(*peer, {type, body});
}

} // namespace zelk::sandbox
